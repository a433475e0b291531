// SPDX-License-Identifier: GPL-3.0-or-later
// The constants table: every stored value is the number its value text
// writes, so what the page copies is what the list shows.
#include "workbench/actions/constants.h"

#include <gtest/gtest.h>

#include "platform/crt/number_read.h"

namespace {

TEST(ConstantsTable, EachStoredValueIsTheNumberOfItsValueText) {
  for (int i = 0; i < actions::constants::kConstantCount; ++i) {
    const actions::constants::Constant& constant = actions::constants::kConstants[i];
    std::size_t used = 0;
    double written = 0;
    ASSERT_TRUE(crt::ScanDouble(constant.valueText, &written, &used)) << "row " << i;
    EXPECT_EQ(used, std::char_traits<char>::length(constant.valueText)) << "row " << i;
    EXPECT_EQ(constant.value, written) << "row " << i << ": " << constant.valueText;
  }
}

}  // namespace
