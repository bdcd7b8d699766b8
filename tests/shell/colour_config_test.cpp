// KOB.CFG: the conversion of a value line, and the file as a whole.
#include "shell/colour_config.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace kob::shell {
namespace {

struct ValueCase {
  std::string_view line;
  std::optional<int> value;  // nullopt: a conversion error
};

const ValueCase kValueCases[] = {
    {"7", 7},
    {"  15", 15},
    {"+3", 3},
    {"-1", 255},
    {"0", 0},
    {"$F", 15},
    {"$1f", 31},
    {"-$10", 240},
    {"  $7", 7},
    {"135", 135},
    {"256", 0},
    {"300", 44},
    {"-256", 0},
    {"007", 7},
    {"", std::nullopt},
    {"7 ", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"$G", std::nullopt},
    {"7a", std::nullopt},
    {"\t7", std::nullopt},
    {"1 2", std::nullopt},
    {"--1", std::nullopt},
    {"0x1F", std::nullopt},
    {"7\r", std::nullopt},
    // Only the value modulo 256 counts, however long the number: 34567890 mod 256 = 210.
    {"123456789012345678901234567890", 210},
};

TEST(ColourConfig, ConvertsAValueLine) {
  for (const ValueCase& c : kValueCases) {
    std::optional<Byte> got = ConvertColourValue(c.line);
    if (c.value) {
      ASSERT_TRUE(got.has_value()) << '"' << c.line << '"';
      EXPECT_EQ(*got, *c.value) << '"' << c.line << '"';
    } else {
      EXPECT_FALSE(got.has_value()) << '"' << c.line << '"';
    }
  }
}

}  // namespace
}  // namespace kob::shell
