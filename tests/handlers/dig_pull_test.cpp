// Digging with the spade and pulling: the bomb, the hatch, the cellar's layers, the lever.
#include "handlers/dig_pull.h"

#include <gtest/gtest.h>

#include "kob/msg/describe.h"
#include "kob/msg/dig.h"
#include "kob/names.h"
#include "support/command_fixture.h"
#include "world/map.h"
#include "world/puzzles.h"

namespace kob {
namespace {

// Every test starts with the spade (23) and torch (12) carried.
class DigPullTest : public testing::CommandTest {
 protected:
  DigPullTest() {
    Give(23);  // the spade
    Give(12);  // and the torch, for the caves
  }
  // The room is set directly and the handler called, without the parser, so Said checks only the
  // handler's own output.
  void DigIn(int room) {
    game.CurrentRoom = static_cast<Byte>(room);
    handlers::Dig();
  }
};

TEST_F(DigPullTest, WithoutTheSpadeNothingElseHappens) {
  // Moving the spade to room 6 means it is no longer carried; the dig must stop at the no-spade
  // message, before any hatch state or score is touched.
  Place(23, 6);
  DigIn(room::SandyCave);
  EXPECT_TRUE(Said(msg::DigNoSpade));
  EXPECT_EQ(game.GorillaState, 0);
  EXPECT_EQ(game.PuzzleScore[puzzle::DigUpHatch], 0);
}

// With ErnieState 0 the dig is refused and BombDug stays 0. With ErnieState 2 the bomb appears in
// the beach room and scores 50. A third dig only says nothing more and does not repeat the find.
TEST_F(DigPullTest, TheBombWaitsUntilErnieHasGone) {
  DigIn(room::DeckchairBeach);
  EXPECT_TRUE(Said(msg::DigUnderErniesEyes));
  EXPECT_EQ(game.BombDug, 0);
  game.ErnieState = 2;
  DigIn(room::DeckchairBeach);
  EXPECT_EQ(game.ObjectRoom[object::Bomb], room::DeckchairBeach);
  EXPECT_EQ(game.PuzzleScore[puzzle::DigUpBomb], 50);
  // Clearing the transcript lets the next Said checks see only the repeated dig.
  console.ClearTranscript();
  DigIn(room::DeckchairBeach);
  EXPECT_TRUE(Said(msg::DigNothingMore));
  EXPECT_FALSE(Said(msg::DigFindsBomb));
}

// The first dig sets GorillaState 1 and scores 50; a repeat leaves the hatch message out.
TEST_F(DigPullTest, TheHatchIsFoundOnce) {
  DigIn(room::SandyCave);
  EXPECT_EQ(game.GorillaState, 1);
  EXPECT_EQ(game.PuzzleScore[puzzle::DigUpHatch], 50);
  console.ClearTranscript();
  DigIn(room::SandyCave);
  EXPECT_TRUE(Said(msg::DigNothingMore));
  EXPECT_FALSE(Said(msg::DigFindsHatch));
}

// The pig starts in room 52 and each dig raises it one step, 52 to 51 to the cellar itself. Only
// then is a buried body raised to kNotHeld in the cellar, and a fourth dig finds nothing more.
TEST_F(DigPullTest, TheCellarGivesUpOneLayerPerDig) {
  EXPECT_EQ(game.ObjectRoom[object::Pig], 52);
  DigIn(room::PiratesCellar);
  EXPECT_EQ(game.ObjectRoom[object::Pig], 51);  // not straight on to 48: the test for 51 came first
  DigIn(room::PiratesCellar);
  EXPECT_EQ(game.ObjectRoom[object::Pig], room::PiratesCellar);
  // The body is buried by hand here, after the pig is up, to reach the cellar's last layer.
  game.ObjectHeld[object::Body] = kBuried;
  DigIn(room::PiratesCellar);
  EXPECT_EQ(game.ObjectHeld[object::Body], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[object::Body], room::PiratesCellar);
  console.ClearTranscript();
  DigIn(room::PiratesCellar);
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
  // Only the transcript is cleared between cases; the spade and torch stay carried throughout.
  for (const Case& c : cases) {
    console.ClearTranscript();
    DigIn(c.room);
    EXPECT_TRUE(Said(c.reply)) << c.room;
  }
}

// Without OiledFlag the pull stops at LeverStuck. It does not also print the nothing-happens
// reply, and the way down from the lever cave stays shut.
TEST_F(DigPullTest, TheLeverIsStuckUntilOiled) {
  game.CurrentRoom = room::LeverCave;
  handlers::Pull();
  EXPECT_TRUE(Said(msg::LeverStuck));
  EXPECT_FALSE(Said(msg::PullNothingHappens));
  EXPECT_EQ(game.ExitDown[room::LeverCave], 0);
}

// One oiled pull closes the south exit of Rocks and the north exit of SandyCave and opens down to
// LakeShore. It also starts GorillaStep at 1, scores 80, sets TailorState 0 and TailorStage 254,
// and rewrites PostmanRoute. A second pull only says nothing happens.
TEST_F(DigPullTest, TheOiledLeverRearrangesTheWorldOnce) {
  game.CurrentRoom = room::LeverCave;
  game.OiledFlag = 1;
  game.TailorState = 1;
  handlers::Pull();
  EXPECT_EQ(game.ExitSouth[room::Rocks], 0);
  EXPECT_EQ(game.ExitNorth[room::SandyCave], 0);
  EXPECT_EQ(game.ExitDown[room::LeverCave], room::LakeShore);
  EXPECT_EQ(game.GorillaStep, 1);
  EXPECT_EQ(game.PuzzleScore[puzzle::PullLever], 80);
  EXPECT_EQ(game.TailorState, 0);
  EXPECT_EQ(game.TailorStage, 254);
  const Byte detour[] = {20, 16, 14, 15, 18, 15};
  // detour[step - 7] is matched against PostmanRoute[step], so steps 7 to 12 must read 20, 16, 14,
  // 15, 18, 15; for example step 9 must be 14. Step 6 is checked to stay 22.
  for (int step = 7; step <= 12; ++step) EXPECT_EQ(game.PostmanRoute[step], detour[step - 7]);
  EXPECT_EQ(game.PostmanRoute[6], 22);
  console.ClearTranscript();
  handlers::Pull();
  EXPECT_TRUE(Said(msg::PullNothingHappens));
  EXPECT_FALSE(Said(msg::LeverMechanism));
}

TEST_F(DigPullTest, PullingInTheDarkChangesNothing) {
  // The torch lies in room 45 and is not carried, so the dungeon is dark and the pull must not
  // move the player.
  Place(12, 45);
  game.CurrentRoom = room::Dungeon;
  handlers::Pull();
  EXPECT_TRUE(Said(msg::PullTooDark));
  EXPECT_EQ(game.CurrentRoom, room::Dungeon);
}

TEST_F(DigPullTest, PullingTheChainsLeadsOutOfTheDungeon) {
  // With the torch still carried, the pull escapes to the square and scores 10 for leaving the
  // start room.
  game.CurrentRoom = room::Dungeon;
  handlers::Pull();
  EXPECT_EQ(game.CurrentRoom, room::TownSquare);
  EXPECT_EQ(game.PuzzleScore[puzzle::LeaveStartRoom], 10);
  EXPECT_TRUE(Said(msg::PullEscape));
  // The square's objects and ways out follow, as a look about it ends.
  EXPECT_TRUE(Said(msg::SeveralExitsLeadIn));
  EXPECT_TRUE(Said(msg::ObjectListLeadIn));  // the carnation lies in the square
}

}  // namespace
}  // namespace kob
