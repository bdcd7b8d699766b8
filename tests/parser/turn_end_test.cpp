// What the turn loop makes of the chain's outcome: the not-understood reply that echoes the
// first word as typed, and time that passes only for a command that something took.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "kob/msg/turn.h"
#include "shell/turn_loop.h"
#include "support/command_fixture.h"

namespace kob::testing {
namespace {

using TurnEndTest = CommandTest;

TEST_F(TurnEndTest, TheNotUnderstoodReplyEchoesTheFirstWordAsTyped) {
  struct Case {
    std::string typed, echo;
  } cases[] = {{"!!!", "!!!"}, {"Xyzzy the lamp", "xyzzy"}, {"L.", "l."}, {"IT", "it"}};
  // The lead-in comes in variants, taken in turn; the first is the design's.
  const std::string_view leadIns[] = {msg::NotUnderstoodLeadIn, msg::NotUnderstoodLeadIn_2,
                                      msg::NotUnderstoodLeadIn_3};
  int turn = 0;
  for (const Case& c : cases) {
    Command(c.typed);
    shell::EndTurn();
    EXPECT_EQ(console.Transcript(), Plain(leadIns[turn++ % 3]) + c.echo + "\".\n") << c.typed;
  }
}

TEST_F(TurnEndTest, OnlyACommandSomethingTookLetsTimePass) {
  struct Case {
    std::string typed;
    int ticks;
  } cases[] = {{"xyzzy", 0}, {"!!!", 0}, {"look", 1}, {"go", 1}, {"south", 1}, {"yes", 1}};
  for (const Case& c : cases) {
    game.DayClock = 10;
    Command(c.typed);
    shell::LetTimePass();
    EXPECT_EQ(game.DayClock, 10 + c.ticks) << c.typed;
  }
}

}  // namespace
}  // namespace kob::testing
