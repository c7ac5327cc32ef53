// The update test: versions read as decimal numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "shell/promotion/version_check.h"

namespace vr::shell {
namespace {

// The whole text must be one decimal number, apart from white space around it; blank text reads as
// 0 and anything else gives no value. A bare strtod would accept "0x10", "NaN" and "Infinity", so
// these cases guard against using it alone.
TEST(VersionCheck, DecimalNumbers) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1", 1},         {"1.5", 1.5},     {" 2.25\n", 2.25}, {"", 0},         {"   ", 0},
      {"+3", 3},        {"-1.5", -1.5},   {".5", 0.5},       {"5.", 5},       {"1e2", 100},
      {"1.0.0", {}},    {"1.2.3", {}},    {"v1.2", {}},      {"1,5", {}},     {"0x10", {}},
      {"1.5beta", {}},  {".", {}},        {"e5", {}},        {"1e", {}},      {"--1", {}},
      {"NaN", {}},      {"Infinity", {}}, {"1 2", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(decimalNumber(c.text), c.value) << '"' << c.text << '"';
  // Numbers out of range still count as numbers: too large gives infinity, too small gives 0.
  EXPECT_EQ(decimalNumber("1e999"), HUGE_VAL);
  EXPECT_EQ(decimalNumber("1e-999"), 0.0);
}

// The second version must be strictly greater, and both must be readable. Being decimals, "1.10"
// equals 1.1 and so is older than "1.9".
TEST(VersionCheck, UpdateOnlyForANewerNumber) {
  EXPECT_TRUE(updateAvailable("1.0", "1.1"));
  EXPECT_TRUE(updateAvailable("", "0.5"));  // an empty version reads as 0
  EXPECT_FALSE(updateAvailable("1.1", "1.1"));
  EXPECT_FALSE(updateAvailable("2", "1.9"));
  EXPECT_FALSE(updateAvailable("1.0.0", "2"));  // two dots: no number, no update
  EXPECT_FALSE(updateAvailable("1.0", "1.2.0"));
  EXPECT_FALSE(updateAvailable("1.0", "soon"));
  EXPECT_FALSE(updateAvailable("1.0", ""));
}

}  // namespace
}  // namespace vr::shell
