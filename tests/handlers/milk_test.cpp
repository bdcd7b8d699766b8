// MILK: the milk, the wasted second milking, the cheese after the Tube, and the rats.
#include "handlers/milk.h"

#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "world/puzzles.h"

namespace kob::testing {
namespace {

using MilkTest = InlineVerbTest;

TEST_F(MilkTest, WithoutTheCowThereIsOnlyTheNoCowReply) {
  game.MavisRoom = room::CowMeadow;
  EXPECT_EQ(TypedIn(room::TemperanceCorner, "milk the cow"), Line(msg::MilkNoCow));
  EXPECT_EQ(game.MilkState, 0);
  EXPECT_EQ(game.ObjectRoom[object::Milk], 0);
  EXPECT_EQ(game.PuzzleScore[puzzle::FirstMilking], 0);
}

TEST_F(MilkTest, TheFirstMilkingGivesMilkAndTheSecondWastesIt) {
  std::string first = TypedIn(room::CowMeadow, "milk mavis");
  EXPECT_EQ(first, Plain(msg::MilkArticle) + Plain(worldtext::ObjectNoun[object::Milk]) +
                       Plain(msg::MilkFromMavis) + "\n");
  EXPECT_EQ(game.MilkState, 1);
  EXPECT_EQ(game.ObjectRoom[object::Milk], room::CowMeadow)
      << "the milk is put down where the cow stands";
  EXPECT_EQ(play.ItObject, object::Milk);
  EXPECT_EQ(game.PuzzleScore[puzzle::FirstMilking], 25);

  game.PuzzleScore[puzzle::FirstMilking] = 0;
  game.ObjectRoom[object::Milk] = 0;
  game.ObjectHeld[object::Milk] = kCarried;
  EXPECT_EQ(TypedIn(room::CowMeadow, "milk mavis"), Line(msg::MilkWasted));
  EXPECT_EQ(game.PuzzleScore[puzzle::FirstMilking], 0) << "a wasted milking awards nothing";
  EXPECT_EQ(game.ObjectHeld[object::Milk], kCarried)
      << "the milk already had stays with the player";
  EXPECT_EQ(game.ObjectRoom[object::Milk], 0);
}

TEST_F(MilkTest, AfterTheTubeSheGivesCheeseOnceWithoutAComplaint) {
  game.MavisRoom = room::TownSquare;
  game.MilkState = 3;
  EXPECT_EQ(TypedIn(room::TownSquare, "milk"), Line(msg::MilkCheese));
  EXPECT_EQ(game.MilkState, 4);
  EXPECT_EQ(game.ObjectRoom[object::Cheese], room::TownSquare);
  EXPECT_EQ(play.ItObject, object::Cheese);
  EXPECT_EQ(game.PuzzleScore[puzzle::SecondMilking], 25);
  EXPECT_EQ(game.ObjectRoom[object::Milk], 0) << "no milk as well";
  EXPECT_EQ(TypedIn(room::TownSquare, "milk"), Line(msg::MilkWasted));
}

TEST_F(MilkTest, CheeseOnTheLakeShoreSendsTheRatsOff) {
  game.MavisRoom = room::LakeShore;
  game.MilkState = 3;
  std::string printed = TypedIn(room::LakeShore, "milk cow");
  EXPECT_EQ(printed, Line(msg::MilkCheese) + Line(msg::MilkRatsLeave));
  EXPECT_EQ(game.ExitEast[room::LakeShore], room::Guardroom);
  EXPECT_EQ(game.PuzzleScore[puzzle::CheeseOnShore], 100);
}

TEST_F(MilkTest, TheRatsGoOnlyOnce) {
  // Cheese dropped on the shore earlier has already cleared the way.
  game.MavisRoom = room::LakeShore;
  game.MilkState = 4;
  Place(32, 30);
  game.ExitEast[room::LakeShore] = room::Guardroom;
  EXPECT_EQ(TypedIn(room::LakeShore, "milk cow"), Line(msg::MilkWasted));
  EXPECT_EQ(game.PuzzleScore[puzzle::CheeseOnShore], 0);
}

TEST_F(MilkTest, PlainMilkDoesNotMoveTheRats) {
  game.MavisRoom = room::LakeShore;
  TypedIn(room::LakeShore, "milk cow");
  EXPECT_EQ(game.ObjectRoom[object::Milk], room::LakeShore);
  EXPECT_EQ(game.ExitEast[room::LakeShore], 0);
}

}  // namespace
}  // namespace kob::testing
