// KOB.CFG: the conversion of a value line, and the file as a whole.
#include "shell/colour_config.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "shell_fixture.h"

namespace kob::shell {
namespace {

// Each case pairs a raw KOB.CFG value line with the byte it should give, or with nullopt when the
// line must be refused.
struct ValueCase {
  std::string_view line;
  std::optional<int> value;  // nullopt: a conversion error
};

// Accepted lines take optional leading blanks, one optional sign, then decimal digits or '$' and
// hex digits. The result wraps modulo 256, so "-1" gives 255, "300" gives 300 - 256 = 44, and
// "-$10" gives -16 + 256 = 240. A trailing blank, tab, CR, a second sign, "0x" or any letter after
// the digits refuses the whole line.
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

// ASSERT_TRUE ends the test before *got is read when a value was expected but none came back.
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

// The five run colours are gathered in one struct, so the defaulted == compares a whole load
// result at once and the failure names the case.
struct Colours {
  int background, text, statusBackground, statusText, highlight;
  friend bool operator==(const Colours&, const Colours&) = default;
};
// Values follow the field order above: background 0, text 7, status background 1, status text 7,
// highlight 15.
constexpr Colours kDefaults = {0, 7, 1, 7, 15};

// Reads the shared `run` state that LoadColourConfig writes.
Colours RunColours() {
  return {run.BackgroundColour, run.TextColour, run.StatusBackground, run.StatusTextColour,
          run.HighlightColour};
}

// A KOB.CFG with a title, labels, and the five values given, joined by `lineEnd`.
std::string ConfigFile(std::initializer_list<std::string_view> values,
                       std::string_view lineEnd = "\r\n") {
  // A title line comes first, then a "Colour n" label line before each value, so five values make
  // eleven lines.
  std::string file = "MOLVERANE KOB colours" + std::string(lineEnd);
  int label = 1;
  for (std::string_view value : values) {
    file += "Colour " + std::to_string(label++) + std::string(lineEnd);
    file += std::string(value) + std::string(lineEnd);
  }
  return file;
}

class ColourFile : public ShellTest {};

// A single bad value line or a missing fifth value gives all five defaults, never a partial mix of
// file values and defaults.
TEST_F(ColourFile, GivesItsFiveValuesOrAllFiveDefaults) {
  struct Case {
    const char* name;
    std::string file;
    Colours expected;
  } cases[] = {
      {"all five", ConfigFile({"1", "14", "4", "15", "11"}), {1, 14, 4, 15, 11}},
      {"hex and minus one", ConfigFile({"$2", "-1", "  3", "+0", "$0E"}), {2, 255, 3, 0, 14}},
      {"lone LF line ends", ConfigFile({"1", "14", "4", "15", "11"}, "\n"), {1, 14, 4, 15, 11}},
      {"a trailing blank on line 5", ConfigFile({"1", "7 ", "4", "15", "11"}), kDefaults},
      {"four values only", ConfigFile({"1", "14", "4", "15"}), kDefaults},
      {"a word for a number", ConfigFile({"1", "14", "blue", "15", "11"}), kDefaults},
      {"an empty file", "", kDefaults},
  };
  for (const Case& c : cases) {
    // `run` is shared across loop passes, so each case starts from a fresh RunState.
    run = RunState{};
    run.HighlightColour = 99;  // the defaults must be set, not merely left
    Put("KOB.CFG", c.file);
    LoadColourConfig();
    EXPECT_EQ(RunColours(), c.expected) << c.name;
  }
}

// No KOB.CFG is written here. TextColour is set to 3 first so that equality with kDefaults proves
// the defaults were written. The empty transcript shows nothing was printed.
TEST_F(ColourFile, MissingGivesTheDefaultsSilently) {
  run.TextColour = 3;
  LoadColourConfig();
  EXPECT_EQ(RunColours(), kDefaults);
  EXPECT_EQ(Console().Transcript(), "");
}

}  // namespace
}  // namespace kob::shell
