// SPDX-License-Identifier: GPL-3.0-or-later
// The table of common constants that the constants page lists: each row's
// name, the value as it is written in the list, its unit and the stored
// value that selecting the row copies. Texts are GBK.
#ifndef WORKBENCH_ACTIONS_CONSTANTS_H
#define WORKBENCH_ACTIONS_CONSTANTS_H

#include <string>

namespace actions::constants {

struct Constant {
  const char* name;
  const char* valueText;
  const char* unit;  // nullptr for the pure numbers π and e
  double value;      // the number the value text writes
};

inline constexpr int kConstantCount = 33;
extern const Constant kConstants[kConstantCount];

// The byte at which every row's value text starts: a Chinese character takes
// two bytes and two half-width cells of the list's font, so the values line
// up in one column.
inline constexpr int kConstantValueColumn = 37;

// The list row of a constant: its name padded with spaces to the value
// column, the value text, then a space and the unit when it has one.
std::string ConstantRow(const Constant& constant);

}  // namespace actions::constants

#endif  // WORKBENCH_ACTIONS_CONSTANTS_H
