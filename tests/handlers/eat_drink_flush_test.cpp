// Eating, drinking and flushing: what is used up, what stays, the fruit wall of room 24,
// the champers party and the loo that empties into the sewer.
#include "handlers/eat_drink_flush.h"

#include <gtest/gtest.h>

#include <string>

#include "kob/msg/eat.h"
#include "kob/msg/objects.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "platform/system.h"
#include "support/command_fixture.h"
#include "world/puzzles.h"

namespace kob::testing {
namespace {

using EatTest = CommandTest;

// Each edible object is eaten with a different verb. The reply is EatenLead, then the object's
// name, then EatenTail, with no cannot-eat line, and the object ends neither held nor in any room
// (ObjectRoom 0).
TEST_F(EatTest, EdibleThingsAreGoneForGood) {
  struct Case {
    int object;
    std::string typed;
  } cases[] = {{1, "eat the carnation"},
               {3, "chew bluefish"},
               {5, "munch cucumber"},
               {32, "nibble the cheese"},
               {35, "eat carrot"}};
  for (const Case& c : cases) {
    // Cases share one game; each uses its own object, so earlier meals do not affect later ones.
    Give(c.object);
    std::string shown = Command(c.typed);
    EXPECT_TRUE(Shows(
        shown, Plain(msg::EatenLead) + Plain(play.ObjectName[c.object]) + Plain(msg::EatenTail)))
        << c.typed;
    EXPECT_FALSE(Said(msg::EatCannotLead)) << c.typed;
    EXPECT_EQ(game.ObjectHeld[c.object], kNotHeld) << c.typed;
    EXPECT_EQ(game.ObjectRoom[c.object], 0) << c.typed;
  }
}

// The cucumber leaves CarrotEaten and the EatCarrot score at 0; only the carrot sets them to 1 and
// 75.
TEST_F(EatTest, OnlyTheCarrotGivesNightSight) {
  Give(5);
  Command("eat cucumber");
  EXPECT_EQ(game.CarrotEaten, 0);
  EXPECT_EQ(game.PuzzleScore[puzzle::EatCarrot], 0);
  Give(35);
  Command("eat carrot");
  EXPECT_EQ(game.CarrotEaten, 1);
  EXPECT_EQ(game.PuzzleScore[puzzle::EatCarrot], 75);
}

// The seed gets its own reply instead of the cannot-eat line, and it stays carried.
TEST_F(EatTest, TheSeedIsRefusedAndStays) {
  Give(43);
  Command("eat seed");
  EXPECT_TRUE(Said(msg::EatSeed));
  EXPECT_FALSE(Said(msg::EatCannotLead));
  EXPECT_EQ(game.ObjectHeld[object::Seed], kCarried);
}

// The cannot-eat reply ends in the short noun and "!", e.g. "flag!", not the full object name; a
// worn uniform answers the same way.
TEST_F(EatTest, TheInedibleAreNamedByTheirShortNoun) {
  Give(2);  // the red flag
  EXPECT_TRUE(Shows(Command("eat flag"), Plain(msg::EatCannotLead) + "flag!"));
  EXPECT_EQ(game.ObjectHeld[object::Flag], kCarried);
  Give(20, kWorn);  // worn things count as the player's too
  EXPECT_TRUE(Shows(Command("eat uniform"), Plain(msg::EatCannotLead) + "uniform!"));
}

TEST_F(EatTest, NothingNamedIsNotCarried) {
  // IT starts as the torch to show that the failed command clears it to 0.
  play.ItObject = object::Torch;
  Place(5, 15);  // lying in the shop is not carrying
  // Object 5 lies in room 15, not carried, so the reply is only the not-carrying line and the
  // cucumber stays in the Greengrocers.
  EXPECT_EQ(Unwrapped(Command("eat cucumber")), Plain(msg::NotCarryingThat) + "\n");
  EXPECT_EQ(play.ItObject, 0);
  EXPECT_EQ(game.ObjectRoom[object::Cucumber], room::Greengrocers);
}

// In room 24, eating the fruit opens the south exit to the Sewer and sets GuardStep to 1. The
// cucumber named in the same command is neither eaten nor announced, yet it still ends as IT.
TEST_F(EatTest, TheFruitWallOpensOnceAndStartsTheIllness) {
  game.CurrentRoom = room::FruitCave;
  Give(12);
  Give(5);  // an edible thing named in the same command is spared
  Command("eat the fruit and the cucumber");
  EXPECT_TRUE(Said(msg::EatFruitWall));
  EXPECT_EQ(game.ExitSouth[room::FruitCave], room::Sewer);
  EXPECT_EQ(game.GuardStep, 1);
  EXPECT_EQ(game.ObjectHeld[object::Cucumber], kCarried);
  EXPECT_FALSE(Said(msg::EatenLead));
  EXPECT_EQ(play.ItObject, object::Cucumber)
      << "the chain's last entry makes the named cucumber IT";

  game.GuardStep = 6;  // the illness has moved on; a second helping does not restart it
  // With the wall already open and GuardStep at 6, "eat fruit" gets only the not-carrying line;
  // neither the wall message nor a GuardStep reset follows.
  std::string shown = Unwrapped(Command("eat fruit"));
  EXPECT_FALSE(Said(msg::EatFruitWall));
  EXPECT_EQ(shown, Plain(msg::NotCarryingThat) + "\n");
  EXPECT_EQ(game.GuardStep, 6);
}

// "eat wall" alone opens the same exit but sets ItObject to 255, not the 0 that an uncarried
// object leaves.
TEST_F(EatTest, TheWallAloneLeavesItPointingAtNothing) {
  game.CurrentRoom = room::FruitCave;
  play.ItObject = object::Torch;
  Command("eat wall");
  EXPECT_EQ(game.ExitSouth[room::FruitCave], room::Sewer);
  EXPECT_EQ(play.ItObject, 255);
}

// Outside room 24 the fruit opens nothing: ExitSouth[24] stays 0 and GuardStep stays 0.
TEST_F(EatTest, FruitIsOnlyAWayThroughInRoom24) {
  game.CurrentRoom = room::SandyCave;
  Command("eat fruit");
  EXPECT_FALSE(Said(msg::EatFruitWall));
  EXPECT_EQ(game.ExitSouth[room::FruitCave], 0);
  EXPECT_EQ(game.GuardStep, 0);
}

using DrinkTest = CommandTest;

// Each drink starts from a fresh game in TemperanceCorner, where the champers only gets its
// not-here reply. Only the medicine ends the game, and every drink stays carried with the player
// left in place.
TEST_F(DrinkTest, WhatEachDrinkDoes) {
  struct Case {
    int object;
    std::string typed;
    std::string_view reply;
    bool dies;
    bool keeps;
  } cases[] = {
      {22, "drink milk", msg::DrinkMilk, false, true},
      {37, "drink champers", msg::DrinkChampersNotHere, false, true},  // not in the tailor's
      {26, "swallow the medicine", msg::DrinkMedicine2, true, true},
  };
  for (const Case& c : cases) {
    // A fresh game per case clears the GameOver that the medicine case sets.
    FreshGameInPlay();
    game.CurrentRoom = room::TemperanceCorner;
    Give(c.object);
    Command(c.typed);
    EXPECT_TRUE(Said(c.reply)) << c.typed;
    EXPECT_FALSE(Said(msg::DrinkCannotLead)) << c.typed;
    EXPECT_EQ(play.GameOver, c.dies) << c.typed;
    EXPECT_EQ(game.ObjectHeld[c.object], kCarried) << c.typed;
    EXPECT_EQ(game.CurrentRoom, room::TemperanceCorner) << c.typed;
  }
}

TEST_F(DrinkTest, OtherThingsAreNamedInFull) {
  Give(12);
  // Unlike eating, the cannot-drink reply uses the object's full name before "!", and the torch
  // becomes IT.
  EXPECT_TRUE(Shows(Command("drink the torch"),
                    Plain(msg::DrinkCannotLead) + Plain(play.ObjectName[object::Torch]) + "!"));
  EXPECT_EQ(play.ItObject, object::Torch);
  // Water is not carried, so only the not-carrying line is printed.
  EXPECT_EQ(Unwrapped(Command("drink water")), Plain(msg::NotCarryingThat) + "\n");
}

TEST_F(DrinkTest, TheChampersScattersEverythingWornToo) {
  // The torch and champers are carried while the uniform (20) and earmuffs (44) are worn, so the
  // scatter must cover worn things too.
  game.CurrentRoom = room::TailorsShop;
  Give(12);
  Give(20, kWorn);
  Give(37);
  Give(44, kWorn);
  // One draw per belonging in object order (torch, uniform, earmuffs), then the player's.
  sys::QueueRandomDraws({2, 9, 19, 0});
  Command("drink the champers");
  // The draws 2, 9 and 19 put the torch, uniform and earmuffs in ZooGate, PinkParlour and
  // Promenade; after the fourth draw, 0, the player is in the TownSquare.
  EXPECT_EQ(game.ObjectRoom[object::Torch], room::ZooGate);
  EXPECT_EQ(game.ObjectRoom[object::Uniform], room::PinkParlour);
  EXPECT_EQ(game.ObjectRoom[object::Earmuffs], room::Promenade);
  for (int object : {12, 20, 44}) EXPECT_EQ(game.ObjectHeld[object], kNotHeld) << object;
  // The champers itself is used up, in no room and not held; SeedInMouth becomes 1, 40 is scored,
  // and the game goes on.
  EXPECT_EQ(game.ObjectRoom[object::Champers], 0);
  EXPECT_EQ(game.ObjectHeld[object::Champers], kNotHeld);
  EXPECT_EQ(game.CurrentRoom, room::TownSquare);
  EXPECT_EQ(game.SeedInMouth, 1);
  EXPECT_EQ(game.PuzzleScore[puzzle::DrinkChampers], 40);
  EXPECT_TRUE(Said(msg::DrinkChampers1));
  EXPECT_TRUE(Said(msg::DrinkChampersWaking));
  EXPECT_FALSE(play.GameOver);
}

class FlushTest : public CommandTest {
 protected:
  // Every flush test starts in the customers' loo.
  FlushTest() { game.CurrentRoom = room::CustomersLoo; }
};

// With nothing carried, every wording only prints FlushTheLoo and sets ItObject to 255.
TEST_F(FlushTest, PullingTheHandleWithNothingInThePan) {
  play.ItObject = object::Torch;
  for (std::string_view typed : {"flush", "flush the loo", "flush toilet"}) {
    EXPECT_EQ(Unwrapped(Command(typed)), Plain(msg::FlushTheLoo) + "\n") << typed;
    EXPECT_EQ(play.ItObject, 255) << typed;
  }
}

// A key dropped on the loo's floor is not in the pan: the flush says so, and leaves it there.
TEST_F(FlushTest, WhatLiesOnTheFloorStaysThere) {
  Place(object::Key, room::CustomersLoo);
  // Whether bare or naming the key, the flush prints its line and then FlushFloorStays, and the
  // uncarried key stays in the loo.
  for (std::string_view typed : {"flush", "flush key"}) {
    EXPECT_EQ(Unwrapped(Command(typed)),
              Plain(msg::FlushTheLoo) + "\n" + Plain(msg::FlushFloorStays) + "\n")
        << typed;
    EXPECT_EQ(game.ObjectRoom[object::Key], room::CustomersLoo) << typed;
  }
}

TEST_F(FlushTest, TheKeyComesOutInTheSewer) {
  // The carried key (10) is named by its short noun in the flushed text, leaves the player for the
  // Sewer and becomes IT.
  Give(10);
  std::string shown = Command("flush key");
  EXPECT_TRUE(Shows(shown, Plain(msg::FlushedLead) + "key" + Plain(msg::FlushedTail)));
  EXPECT_TRUE(Said(msg::FlushTheLoo));
  EXPECT_EQ(game.ObjectHeld[object::Key], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[object::Key], room::Sewer);
  EXPECT_EQ(play.ItObject, object::Key);
}

TEST_F(FlushTest, TheBodyAndTheChairWillNotGo) {
  // Both cases share one game: body (25) and chair (40) each get only FlushTooBig, stay carried,
  // and still become IT.
  for (int object : {25, 40}) {
    Give(object);
    std::string typed = object == object::Body ? "flush body" : "flush the chair";
    EXPECT_EQ(Unwrapped(Command(typed)), Plain(msg::FlushTooBig) + "\n") << typed;
    EXPECT_EQ(game.ObjectHeld[object], kCarried) << typed;
    EXPECT_EQ(play.ItObject, object) << typed << ": the chain makes the named object IT";
  }
}

TEST_F(FlushTest, NoLooNoFlush) {
  // Outside the loo, every wording gets only FlushNothingHere, even "flush the loo", and the
  // carried key is untouched.
  Give(10);
  game.CurrentRoom = room::Greengrocers;
  for (std::string_view typed : {"flush", "flush key", "flush the loo"}) {
    EXPECT_EQ(Unwrapped(Command(typed)), Plain(msg::FlushNothingHere) + "\n") << typed;
    EXPECT_EQ(game.ObjectHeld[object::Key], kCarried) << typed;
  }
}

}  // namespace
}  // namespace kob::testing
