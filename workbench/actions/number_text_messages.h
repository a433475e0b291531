// SPDX-License-Identifier: GPL-3.0-or-later
// The refusal every page that reads free number text shares.
#ifndef WORKBENCH_ACTIONS_NUMBER_TEXT_MESSAGES_H
#define WORKBENCH_ACTIONS_NUMBER_TEXT_MESSAGES_H

namespace actions {

// A text beyond math::kMaxNumberTextBytes.
inline constexpr const char* kNumberTextTooLongMessage = "输入的文本太长，不能超过4MB。";

}  // namespace actions

#endif  // WORKBENCH_ACTIONS_NUMBER_TEXT_MESSAGES_H
