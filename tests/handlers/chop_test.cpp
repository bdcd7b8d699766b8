// CHOP: the rotting door of the troll's cave, after the password.
#include "handlers/chop.h"

#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/puzzle_verbs.h"

namespace kob::testing {
namespace {

using ChopTest = InlineVerbTest;

// With the axe (9) in room 36, the troll stops every blow until TrollGone is set. After that the
// door breaks, opening north to room 37 and scoring 30 on puzzle 25.
TEST_F(ChopTest, TheTrollGuardsTheDoorUntilThePasswordIsSaid) {
  Give(9);
  EXPECT_EQ(TypedIn(36, "chop door"), Line(msg::ChopTrollStops));
  EXPECT_EQ(game.ExitNorth[36], 0);
  game.TrollGone = 1;
  EXPECT_EQ(TypedIn(36, "chop door"), Line(msg::ChopDoorBreaks));
  EXPECT_EQ(game.ExitNorth[36], 37);
  EXPECT_EQ(game.PuzzleScore[25], 30);
}

// An already open north exit gets its own reply and scores no points.
TEST_F(ChopTest, ASecondBlowStillGetsAReply) {
  Give(9);
  game.TrollGone = 1;
  game.ExitNorth[36] = 37;
  EXPECT_EQ(TypedIn(36, "chop door"), Line(msg::ChopDoorAlreadyBroken));
  EXPECT_EQ(game.PuzzleScore[25], 0);
}

// Room 4 gets a chop in vain, room 22 the refusal built from its stem, and no axe its own reply.
// The door stays shut in each case.
TEST_F(ChopTest, ElsewhereOrWithoutTheAxe) {
  struct Case {
    bool axe;
    int room;
    std::string reply;
  } cases[] = {
      {true, 4, Line(msg::ChopInVain)},
      {true, 22, Refusal(msg::ChopStem)},
      {false, 36, Line(msg::ChopNothingWith)},
  };
  for (const Case& c : cases) {
    NewGame();
    game.TrollGone = 1;
    if (c.axe) Give(9);
    EXPECT_EQ(TypedIn(c.room, "chop"), c.reply) << c.room;
    EXPECT_EQ(game.ExitNorth[36], 0);
  }
}

}  // namespace
}  // namespace kob::testing
