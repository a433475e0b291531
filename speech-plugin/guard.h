// SPDX-License-Identifier: GPL-3.0-or-later
// The host is C and so are GTK+'s signal emissions: a C++ exception must
// never unwind through them. Every function the host or GTK+ calls runs its
// body through Guarded, which turns any exception into the failure that the
// function's own contract describes.
#ifndef SPEECH_PLUGIN_GUARD_H
#define SPEECH_PLUGIN_GUARD_H

#include <utility>

namespace voxlet {

// The body's result, or failure when it threw.
template <class Result, class Body>
Result Guarded(Result failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return failure;
  }
}

// The same for a body without a result.
template <class Body>
void Guarded(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
  }
}

}  // namespace voxlet

#endif  // SPEECH_PLUGIN_GUARD_H
