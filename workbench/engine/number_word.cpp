// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/engine/number_word.h"

#include "platform/crt/number_read.h"

namespace engine {

namespace number_word {

double ReadByRuntime(std::string_view word) {
  return crt::Atof(word);
}

}  // namespace number_word

}  // namespace engine
