// Digging with the spade and pulling: the bomb, the hatch, the cellar's layers, the lever.
#include "handlers/dig_pull.h"

#include <gtest/gtest.h>

#include "kob/msg/dig.h"
#include "support/command_fixture.h"
#include "world/map.h"

namespace kob {
namespace {

class DigPullTest : public testing::CommandTest {
 protected:
  DigPullTest() {
    Give(23);  // the spade
    Give(12);  // and the torch, for the caves
  }
  void DigIn(int room) {
    game.CurrentRoom = static_cast<Byte>(room);
    handlers::Dig();
  }
};

TEST_F(DigPullTest, WithoutTheSpadeNothingElseHappens) {
  Place(23, 6);
  DigIn(23);
  EXPECT_TRUE(Said(msg::DigNoSpade));
  EXPECT_EQ(game.GorillaState, 0);
  EXPECT_EQ(game.PuzzleScore[8], 0);
}

TEST_F(DigPullTest, TheBombWaitsUntilErnieHasGone) {
  DigIn(21);
  EXPECT_TRUE(Said(msg::DigUnderErniesEyes));
  EXPECT_EQ(game.BombDug, 0);
  game.ErnieState = 2;
  DigIn(21);
  EXPECT_EQ(game.ObjectRoom[21], 21);
  EXPECT_EQ(game.PuzzleScore[7], 50);
  console.ClearTranscript();
  DigIn(21);
  EXPECT_TRUE(Said(msg::DigNothingMore));
  EXPECT_FALSE(Said(msg::DigFindsBomb));
}

TEST_F(DigPullTest, TheHatchIsFoundOnce) {
  DigIn(23);
  EXPECT_EQ(game.GorillaState, 1);
  EXPECT_EQ(game.PuzzleScore[8], 50);
  console.ClearTranscript();
  DigIn(23);
  EXPECT_TRUE(Said(msg::DigNothingMore));
  EXPECT_FALSE(Said(msg::DigFindsHatch));
}

TEST_F(DigPullTest, TheCellarGivesUpOneLayerPerDig) {
  EXPECT_EQ(game.ObjectRoom[39], 52);
  DigIn(48);
  EXPECT_EQ(game.ObjectRoom[39], 51);  // not straight on to 48: the test for 51 came first
  DigIn(48);
  EXPECT_EQ(game.ObjectRoom[39], 48);
  game.ObjectHeld[25] = kBuried;
  DigIn(48);
  EXPECT_EQ(game.ObjectHeld[25], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[25], 48);
  console.ClearTranscript();
  DigIn(48);
  EXPECT_TRUE(Said(msg::DigNothingMore));
}

TEST_F(DigPullTest, WhereTheGroundRefuses) {
  struct Case {
    int room;
    std::string_view reply;
  } cases[] = {{5, msg::DigGroundTooHard},
               {22, msg::DigNothingHere},
               {34, msg::DigNothingHere},
               {42, msg::DigGroundTooHard}};
  for (const Case& c : cases) {
    console.ClearTranscript();
    DigIn(c.room);
    EXPECT_TRUE(Said(c.reply)) << c.room;
  }
}

TEST_F(DigPullTest, TheLeverIsStuckUntilOiled) {
  game.CurrentRoom = 28;
  handlers::Pull();
  EXPECT_TRUE(Said(msg::LeverStuck));
  EXPECT_FALSE(Said(msg::PullNothingHappens));
  EXPECT_EQ(game.ExitDown[28], 0);
}

TEST_F(DigPullTest, TheOiledLeverRearrangesTheWorldOnce) {
  game.CurrentRoom = 28;
  game.OiledFlag = 1;
  game.TailorState = 1;
  handlers::Pull();
  EXPECT_EQ(game.ExitSouth[22], 0);
  EXPECT_EQ(game.ExitNorth[23], 0);
  EXPECT_EQ(game.ExitDown[28], 30);
  EXPECT_EQ(game.GorillaStep, 1);
  EXPECT_EQ(game.PuzzleScore[13], 80);
  EXPECT_EQ(game.TailorState, 0);
  EXPECT_EQ(game.TailorStage, 254);
  const Byte detour[] = {20, 16, 14, 15, 18, 15};
  for (int step = 7; step <= 12; ++step) EXPECT_EQ(game.PostmanRoute[step], detour[step - 7]);
  EXPECT_EQ(game.PostmanRoute[6], 22);
  console.ClearTranscript();
  handlers::Pull();
  EXPECT_TRUE(Said(msg::PullNothingHappens));
  EXPECT_FALSE(Said(msg::LeverMechanism));
}

TEST_F(DigPullTest, PullingInTheDarkChangesNothing) {
  Place(12, 45);
  game.CurrentRoom = 42;
  handlers::Pull();
  EXPECT_TRUE(Said(msg::PullTooDark));
  EXPECT_EQ(game.CurrentRoom, 42);
}

TEST_F(DigPullTest, PullingTheChainsLeadsOutOfTheDungeon) {
  game.CurrentRoom = 42;
  handlers::Pull();
  EXPECT_EQ(game.CurrentRoom, 1);
  EXPECT_EQ(game.PuzzleScore[1], 10);
  EXPECT_TRUE(Said(msg::PullEscape));
}

}  // namespace
}  // namespace kob
