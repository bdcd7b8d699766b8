// MILK: the milk, the wasted second milking, the cheese after the Tube, and the rats.
#include "handlers/milk.h"

#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/world_text.h"

namespace kob::testing {
namespace {

using MilkTest = InlineVerbTest;

// With Mavis moved to room 11 and the command typed in room 4, only the no-cow line is printed.
// None of the milking's effects happen: MilkState stays 0, object 22 is placed nowhere, and score
// slot 2 stays unset.
TEST_F(MilkTest, WithoutTheCowThereIsOnlyTheNoCowReply) {
  game.MavisRoom = 11;
  EXPECT_EQ(TypedIn(4, "milk the cow"), Line(msg::MilkNoCow));
  EXPECT_EQ(game.MilkState, 0);
  EXPECT_EQ(game.ObjectRoom[22], 0);
  EXPECT_EQ(game.PuzzleScore[2], 0);
}

// No MavisRoom is set here, so milking from room 11 relies on the fresh game's MilkState and
// Mavis's starting room.
TEST_F(MilkTest, TheFirstMilkingGivesMilkAndTheSecondWastesIt) {
  // The first reply is three pieces joined with one newline at the end: the article, object 22's
  // noun from the world text, then the from-Mavis sentence.
  std::string first = TypedIn(11, "milk mavis");
  EXPECT_EQ(first, Plain(msg::MilkArticle) + Plain(worldtext::ObjectNoun[22]) +
                       Plain(msg::MilkFromMavis) + "\n");
  EXPECT_EQ(game.MilkState, 1);
  EXPECT_EQ(game.ObjectRoom[22], 11) << "the milk is put down where the cow stands";
  EXPECT_EQ(play.ItObject, 22);
  EXPECT_EQ(game.PuzzleScore[2], 25);

  // Clearing slot 2 and putting object 22 in the player's hands lets the next asserts catch a
  // second award (slot back to 25) or a second drop (ObjectRoom back to 11).
  game.PuzzleScore[2] = 0;
  game.ObjectRoom[22] = 0;
  game.ObjectHeld[22] = kCarried;
  EXPECT_EQ(TypedIn(11, "milk mavis"), Line(msg::MilkWasted));
  EXPECT_EQ(game.PuzzleScore[2], 0) << "a wasted milking awards nothing";
  EXPECT_EQ(game.ObjectHeld[22], kCarried) << "the milk already had stays with the player";
  EXPECT_EQ(game.ObjectRoom[22], 0);
}

// MilkState 3 selects the object 32 branch instead of object 22. It moves MilkState to 4 and sets
// slot 3 to 25.
TEST_F(MilkTest, AfterTheTubeSheGivesCheeseOnceWithoutAComplaint) {
  game.MavisRoom = 1;
  game.MilkState = 3;
  EXPECT_EQ(TypedIn(1, "milk"), Line(msg::MilkCheese));
  EXPECT_EQ(game.MilkState, 4);
  EXPECT_EQ(game.ObjectRoom[32], 1);
  EXPECT_EQ(play.ItObject, 32);
  EXPECT_EQ(game.PuzzleScore[3], 25);
  EXPECT_EQ(game.ObjectRoom[22], 0) << "no milk as well";
  // MilkState is 4 now, so the same command falls to the wasted reply.
  EXPECT_EQ(TypedIn(1, "milk"), Line(msg::MilkWasted));
}

// In room 30 the state-3 branch also sets ExitEast[30] to 32 and slot 21 to 100. Its second line
// follows the first in the same transcript.
TEST_F(MilkTest, CheeseOnTheLakeShoreSendsTheRatsOff) {
  game.MavisRoom = 30;
  game.MilkState = 3;
  std::string printed = TypedIn(30, "milk cow");
  EXPECT_EQ(printed, Line(msg::MilkCheese) + Line(msg::MilkRatsLeave));
  EXPECT_EQ(game.ExitEast[30], 32);
  EXPECT_EQ(game.PuzzleScore[21], 100);
}

// Slot 21 stays 0 because MilkState 4 takes the wasted branch. The award depends on the state-3
// milking, not on object 32 already lying in room 30.
TEST_F(MilkTest, TheRatsGoOnlyOnce) {
  // Cheese dropped on the shore earlier has already cleared the way.
  game.MavisRoom = 30;
  game.MilkState = 4;
  Place(32, 30);
  game.ExitEast[30] = 32;
  EXPECT_EQ(TypedIn(30, "milk cow"), Line(msg::MilkWasted));
  EXPECT_EQ(game.PuzzleScore[21], 0);
}

// At the fresh MilkState, milking in room 30 drops object 22 there but leaves ExitEast[30] at 0.
// Only the state-3 branch changes that exit.
TEST_F(MilkTest, PlainMilkDoesNotMoveTheRats) {
  game.MavisRoom = 30;
  TypedIn(30, "milk cow");
  EXPECT_EQ(game.ObjectRoom[22], 30);
  EXPECT_EQ(game.ExitEast[30], 0);
}

}  // namespace
}  // namespace kob::testing
