// The word tests that handlers share: the match rules and the which-object question.
#include "parser/word_tests.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "kob/msg/parser.h"
#include "support/command_fixture.h"

namespace kob::testing {
namespace {

using WordTestsTest = CommandTest;

// CommandChars takes a 1-based start and a count that is cut at the command's end. On "GO", start
// 2 with count 5 gives "O", while a start past the end or a negative count gives an empty string.
TEST_F(WordTestsTest, MatchRulesCompareTheCommandAsItStands) {
  play.CommandLine = "GO";
  play.VerbKey = "GO";
  EXPECT_TRUE(parser::CommandStarts("GO"));
  EXPECT_FALSE(parser::CommandStarts("GOLF")) << "a shorter command never starts with more";
  EXPECT_TRUE(parser::CommandIs("GO"));
  EXPECT_FALSE(parser::VerbKeyIs("GOLF"));
  EXPECT_EQ(parser::CommandChars(4, 5), "");
  EXPECT_EQ(parser::CommandChars(2, 5), "O");
  EXPECT_EQ(parser::CommandChars(1, -1), "");
  play.CommandLine = "LOOK AT THE LAMP";
  EXPECT_TRUE(parser::CommandContains(" AT "));
  EXPECT_FALSE(parser::CommandContains(" OIL"));
}

// Only the named objects that the player does not have are reported, with one not-carrying line
// each. ItObject is left on the last one reported.
TEST_F(WordTestsTest, AskWhichObjectNamesEveryObjectThePlayerHasNot) {
  Give(12);  // TORCH: the player has it, so it is not reported
  play.CommandLine = "CUT THE ROPE WITH THE AXE THE TORCH AND THE CROWBAR";
  play.ItObject = 0;
  console.ClearTranscript();
  parser::AskWhichObject();
  EXPECT_EQ(console.Transcript(), Plain(msg::NotCarryingLeadIn) + Plain(play.ObjectName[9]) + "\n" +
                                      Plain(msg::NotCarryingLeadIn) + Plain(play.ObjectName[45]) +
                                      "\n");
  EXPECT_EQ(play.ItObject, 45) << "the last one reported";
}

// When the command names no object, or names only objects the player carries, the question is
// asked once and ItObject keeps its earlier value.
TEST_F(WordTestsTest, AskWhichObjectAsksWhenTheCommandNamesNothingMissing) {
  Give(12);
  for (std::string_view line : {"CUT THE ROPE", "CUT THE ROPE WITH THE TORCH"}) {
    play.CommandLine = line;
    play.ItObject = 7;
    console.ClearTranscript();
    parser::AskWhichObject();
    EXPECT_EQ(console.Transcript(), Plain(msg::WhichObjectQuestion) + "\n") << line;
    EXPECT_EQ(play.ItObject, 7) << line;
  }
}

}  // namespace
}  // namespace kob::testing
