// QUIT in the verb chain: the question, and when it is not asked.
#include <gtest/gtest.h>

#include "core/state.h"
#include "handlers/verb_chain.h"
#include "kob/msg/parser.h"
#include "shell/turn_fixture.h"

namespace kob::shell {
namespace {

using QuitTest = TurnFixture;

// QUIT is asked about only when the game is neither won nor lost and the command is exactly QUIT
// ("Quit!" counts, "quit now" does not). A refusal empties the command line and shows
// QuitDeclined; otherwise the line is left in upper case.
TEST_F(QuitTest, QuitAsksUnlessTheGameIsWonOrLost) {
  struct Case {
    const char* what;
    const char* typed;
    const char* answer;  // nullptr: no question expected
    bool won, dead;
    const char* lineAfter;
  } cases[] = {
      {"yes", "quit", "y", false, false, "QUIT"},
      {"no", "Quit!", "no thanks", false, false, ""},
      {"after the winning move", "QUIT", nullptr, true, false, "QUIT"},
      {"after a death", "QUIT", nullptr, false, true, "QUIT"},
      {"not quite QUIT", "quit now", nullptr, false, false, "QUIT NOW"},
  };
  for (const Case& c : cases) {
    SetUp();
    play.CommandLine.Assign(c.typed);
    if (c.answer) console.TypeLine(c.answer);
    // A nonzero slot 40 marks the game as won.
    game.PuzzleScore[40] = c.won ? 20 : 0;
    play.GameOver = c.dead;
    handlers::UnderstandCommand();
    EXPECT_EQ(Shows(msg::QuitQuestion), c.answer != nullptr) << c.what;
    EXPECT_EQ(Shows(msg::QuitDeclined), c.lineAfter[0] == '\0') << c.what;
    EXPECT_EQ(play.CommandLine.View(), c.lineAfter) << c.what;
    // Once the question was asked, the command counts as handled, whether the answer was yes or
    // no.
    if (c.answer) {
      EXPECT_EQ(play.Handled, 1) << c.what;
    }
    EXPECT_EQ(console.KeysLeft(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace kob::shell
