// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/constants.h"

namespace actions::constants {

namespace {

// Holds the constants page's table and builds its list rows. Each entry stores its value twice, as
// text for the row and as a number, so the two must be changed together.
constexpr const char* kDensity = "克·厘米^-3";
constexpr const char* kSpeed = "米·秒^-1";

}  // namespace

// The array has a fixed size: an extra entry does not compile, but a missing one leaves a last row
// with a null name, from which ConstantRow cannot build a string.
const Constant kConstants[kConstantCount] = {
    {"π", "3.14159265359", nullptr, 3.14159265359},
    {"e", "2.71828183", nullptr, 2.71828183},
    {"真空中的光速", "299792458", kSpeed, 299792458},
    {"标况下理想气体摩尔体积", "22.41410e-3", "立方米·摩^-1", 0.0224141},
    {"一个电子所带的电量", "1.60217733e-19", "库", 1.60217733e-19},
    {"万有引力常量", "6.67259e-11", "米^2·秒^-2·千克^-1", 6.67259e-11},
    {"阿伏伽德罗常数", "6.0221367e23", "摩^-1", 6.0221367e23},
    {"普朗克常量", "6.620775e-34", "焦·秒", 6.620775e-34},
    {"标准大气压", "101325", "帕", 101325},
    {"热功当量", "4.184", "焦·卡^-1", 4.184},
    {"1天文单位", "1.4960e11", "米", 149600000000.0},
    {"1光年", "9.4605e15", "米", 9460500000000000.0},
    {"地球表面重力加速度(45°纬度处)", "9.8061", "米·秒^-2", 9.8061},
    {"水银的密度", "13.6", kDensity, 13.6},
    {"汽油的密度", "0.7", kDensity, 0.7},
    {"煤油的密度", "0.8", kDensity, 0.8},
    {"海水的密度", "1.03", kDensity, 1.03},
    {"硫酸的密度", "1.8", kDensity, 1.8},
    {"铝的密度", "2.7", kDensity, 2.7},
    {"锌的密度", "7.05", kDensity, 7.05},
    {"生铁的密度", "7.3", kDensity, 7.3},
    {"熟铁的密度", "7.7", kDensity, 7.7},
    {"不锈钢的密度", "7.78", kDensity, 7.78},
    {"钢的密度", "7.8", kDensity, 7.8},
    {"黄铜的密度", "8.2", kDensity, 8.2},
    {"铅的密度", "11.4", kDensity, 11.4},
    {"混凝土的密度", "2.25", kDensity, 2.25},
    {"地球的平均密度", "5.52", kDensity, 5.52},
    {"太阳的平均密度", "1.41", kDensity, 1.41},
    {"月球的平均密度", "3.36", kDensity, 3.36},
    {"第一宇宙速度", "7.9e3", kSpeed, 7900},
    {"第二宇宙速度", "11.2e3", kSpeed, 11200},
    {"第三宇宙速度", "16.7e3", kSpeed, 16700},
};

std::string ConstantRow(const Constant& constant) {
  std::string row(constant.name);
  // Pads or cuts to exactly 37 bytes: "e" gets 36 spaces. A name longer than that would lose its
  // end, possibly in the middle of a character.
  row.resize(kConstantValueColumn, ' ');
  row += constant.valueText;
  // A pure number has a null unit, which must not be appended; its row ends with the value text.
  if (constant.unit) {
    row += ' ';
    row += constant.unit;
  }
  return row;
}

}  // namespace actions::constants
