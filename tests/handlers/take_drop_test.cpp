// Taking, dropping, wearing and the inventory: limits, special rooms and the odd objects.
#include "handlers/take_drop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kob/msg/describe.h"
#include "kob/msg/objects.h"
#include "kob/names.h"
#include "support/command_fixture.h"
#include "world/new_game.h"
#include "world/objects.h"
#include "world/puzzles.h"

namespace kob {
namespace {

// Every case starts on the Promenade with PreviousRoom equal to CurrentRoom and EventsArmed set.
// The helpers call the handlers directly after Parse.
class TakeDropTest : public testing::CommandTest {
 protected:
  TakeDropTest() {
    game.CurrentRoom = room::Promenade;  // the Promenade: outdoors, lit by day
    game.PreviousRoom = room::Promenade;
    play.EventsArmed = true;
  }
  void Get(std::string_view typed) {
    Parse(typed);
    handlers::GetObject();
  }
  void Drop(std::string_view typed) {
    Parse(typed);
    handlers::DropObject();
  }
  // Gives the player `count` objects from the end of the list (they are nowhere near room 20).
  void Hold(int count, int firstObject = 45) {
    // Objects are given downward from firstObject, so Hold(7) gives objects 45 to 39. A count of 0
    // gives nothing.
    for (int object = firstObject; count > 0; --object, --count) Give(object);
  }
};

TEST_F(TakeDropTest, CarryingLimitWithAndWithoutTheBasket) {
  struct Case {
    int held;
    bool basket;
    bool wornCounts;
    bool taken;
  } cases[] = {
      {6, false, false, true}, {7, false, false, false}, {6, false, true, true},
      {7, false, true, false}, {10, true, false, true},  {11, true, false, false},
  };
  for (const Case& c : cases) {
    // Every object is moved to room 0 first, so only the objects given here count toward the
    // limit.
    for (int object = 1; object <= kObjectCount; ++object) Place(object, 0);
    play.CarryLimitHit = 0;
    int held = c.held;
    // The basket counts among the held things, so one fewer other object is given to reach c.held.
    if (c.basket) {
      Give(14);
      --held;
    }
    Hold(held, 45);
    // Object 45 is among those Hold gave, so this only switches it from carried to worn. The cases
    // show a worn object counts like a carried one.
    if (c.wornCounts) game.ObjectHeld[object::Crowbar] = kWorn;
    // The ball is object 4, placed in room 20 where the player stands. Holding 6 things without
    // the basket or 10 with it, it is taken. Holding 7 or 11, it is refused and CarryLimitHit
    // becomes 1.
    Place(4, 20);
    Get("GET BALL");
    SCOPED_TRACE(c.held);
    EXPECT_EQ(game.ObjectHeld[object::Balloon] == kCarried, c.taken);
    // The refusal says how many things may be held, with the basket and without.
    EXPECT_EQ(Said(msg::CannotCarryMore), !c.taken && !c.basket);
    EXPECT_EQ(Said(msg::CannotCarryMoreWithBasket), !c.taken && c.basket);
    EXPECT_EQ(play.CarryLimitHit, c.taken ? 0 : 1);
    // Cleared so the next case's Said checks see only its own replies.
    console.ClearTranscript();
  }
}

// Full arms refuse only what lies here to be taken; anything else gets the reply it would get
// with empty arms, and the limit is not reported as hit.
TEST_F(TakeDropTest, TheLimitRefusesOnlyWhatLiesHere) {
  struct Case {
    const char* typed;
    std::string_view reply;
  } cases[] = {
      {"GET TORCH", msg::NotHereOpen},           // the torch lies in room 45
      {"GET FLOOB", msg::CannotGetThat},         // no such thing
      {"GET CROWBAR", msg::AlreadyCarriedOpen},  // in hand already
      {"GET BALL", msg::CannotCarryMore},        // lying here
      {"GET BOTTLE", msg::CannotCarryMore},      // the milk, lying here
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh game holding seven things, the limit without a basket, with
    // the milk lying on the Promenade.
    testing::FreshGameInPlay();
    game.CurrentRoom = room::Promenade;
    Hold(7);
    Place(object::Milk, room::Promenade);
    Get(c.typed);
    EXPECT_TRUE(Said(c.reply)) << c.typed;
    // Only a refusal for lack of room sets CarryLimitHit. The count held stays at 7 in all five
    // cases, including the crowbar already in hand.
    EXPECT_EQ(play.CarryLimitHit, c.reply == msg::CannotCarryMore) << c.typed;
    EXPECT_EQ(game.ObjectHeld[object::Milk], kNotHeld) << c.typed;
    EXPECT_EQ(world::CountHeld(), 7) << c.typed;
  }
}

// Once the basket has gone, a player left holding seven things or more is told that seven are
// now his limit; with fewer, nothing needs saying.
TEST_F(TakeDropTest, LosingTheBasketSaysTheLimitFallsBack) {
  struct Case {
    int held;  // with the basket
    const char* typed;
    int room;
    bool noted;
  } cases[] = {
      {9, "DROP BASKET", room::Promenade, true},
      {7, "DROP BASKET", room::Promenade, false},
      {9, "GIVE BASKET", room::WordMarket, true},   // Yitshak keeps it
      {9, "GIVE BASKET", room::TownSquare, false},  // Alan hands it back
  };
  for (const Case& c : cases) {
    testing::FreshGameInPlay();
    game.CurrentRoom = static_cast<Byte>(c.room);
    Give(object::Basket);
    // The basket is one of the c.held things, so Hold gives one fewer. Losing it leaves 8 of 9 or
    // 6 of 7, and only the 8 draws the note. Given in the town square, the basket comes back, so
    // no note appears.
    Hold(c.held - 1);
    Command(c.typed);
    EXPECT_EQ(Said(msg::BasketGoneLimit), c.noted) << c.typed << " holding " << c.held;
  }
}

TEST_F(TakeDropTest, TheHighestNumberedObjectNamedIsTaken) {
  Place(10, 20);
  Place(11, 20);
  // With objects 10 and 11 both named and lying here, only the higher, 11, is taken and becomes
  // IT. Object 10 stays on the floor.
  Get("TAKE KEY AND MONEY");
  EXPECT_EQ(game.ObjectHeld[object::Money], kCarried);
  EXPECT_EQ(game.ObjectHeld[object::Key], kNotHeld);
  EXPECT_EQ(play.ItObject, object::Money);
}

TEST_F(TakeDropTest, TheObjectsThatAnswerGetInTheirOwnWay) {
  struct Case {
    const char* typed;
    int room, object, liesIn;
    std::string_view reply;
    bool taken;
  } cases[] = {
      {"get book", 26, 42, 14, msg::Room26BookOutOfReach, false},  // the library book is away
      {"get book", 26, 42, 26, msg::TakenOpen, true},
      {"get cucumber", 15, 5, 0, msg::CucumberMustBeBought, false},  // not paid for yet
      {"get cucumber", 15, 5, 15, msg::TakenOpen, true},
      {"get key", 20, 10, 0, msg::NotHereOpen, false},
      {"get watch", 26, 18, 26, msg::TakeWatch, true},
      {"get carrot", 50, 35, 50, msg::Room50Wave, true},
      {"get costume", 8, 20, 8, msg::TakenOpen, true},
      {"get boots", 13, 28, 13, msg::TakenOpen, true},
  };
  // The cases share one game, so things taken pile up. With the torch, the six taken objects reach
  // seven only at the boots, the last case, just within the limit. A liesIn of 0 puts the object
  // in no room.
  for (const Case& c : cases) {
    game.CurrentRoom = static_cast<Byte>(c.room);
    game.ThiefState = 1;  // gone from his rock
    Give(12);             // the torch, for the caves
    Place(c.object, c.liesIn);
    console.ClearTranscript();
    Get(c.typed);
    EXPECT_TRUE(Said(c.reply)) << c.typed << " in room " << c.room;
    EXPECT_EQ(game.ObjectHeld[c.object] == kCarried, c.taken) << c.typed << " in room " << c.room;
  }
  EXPECT_EQ(game.PuzzleScore[puzzle::TakeBoots], 25) << "the boots score when they are taken";
}

TEST_F(TakeDropTest, TheWaveOnTheRockFollowsTheCarrotsTakenReply) {
  game.CurrentRoom = room::TopOfTheRock;
  game.ThiefState = 1;
  Place(35, 50);
  Get("get carrot");
  // The transcript and both messages are unwrapped before searching, so a line break cannot hide
  // either one. The taken reply must start before the wave.
  std::string printed = testing::Unwrapped(console.Transcript());
  EXPECT_LT(printed.find(testing::Unwrapped(testing::Plain(msg::TakenOpen))),
            printed.find(testing::Unwrapped(testing::Plain(msg::Room50Wave))));
}

TEST_F(TakeDropTest, GetAllStopsAtTheCarryingLimit) {
  // Five held plus objects 1 and 2 make seven, so GET ALL stops before objects 4 and 6. It leaves
  // the command line and verb key empty.
  Hold(5);
  for (int object : {1, 2, 4, 6}) Place(object, 20);
  Parse("GET ALL");
  handlers::TakeDropAll(true);
  EXPECT_EQ(world::CountHeld(), 7);
  EXPECT_EQ(game.ObjectHeld[object::Balloon], kNotHeld);  // 1 and 2 were taken, then the limit
  EXPECT_TRUE(play.CommandLine.empty());
  EXPECT_TRUE(play.VerbKey.empty());
}

TEST_F(TakeDropTest, ThePiratePushesBackOnceATurn) {
  game.CurrentRoom = room::PiratesCellar;  // the cellar is dark: bring the torch
  Give(12);
  // Two objects lie in the cellar, yet the pushback appears once and neither object is taken.
  Place(39, 48);
  Place(41, 48);
  Parse("GET ALL");
  handlers::TakeDropAll(true);
  EXPECT_EQ(TimesShown(msg::PiratePushesBack), 1);
  EXPECT_EQ(game.ObjectHeld[object::Pig], kNotHeld);
  EXPECT_EQ(game.ObjectHeld[object::Parcel], kNotHeld);
}

TEST_F(TakeDropTest, TheThiefWarnsForEveryObjectOnHisRock) {
  game.CurrentRoom = room::TopOfTheRock;
  // The thief's warning, unlike the pirate's, repeats for each of the two objects, and nothing is
  // taken.
  Place(2, 50);
  Place(35, 50);
  Parse("GET ALL");
  handlers::TakeDropAll(true);
  EXPECT_EQ(TimesShown(msg::ThiefWarnsOff), 2);
  EXPECT_EQ(world::CountHeld(), 0);
}

TEST_F(TakeDropTest, TheBottles) {
  // With objects 22 and 26 both here, BOTTLE is ambiguous and nothing is taken. Once 22 is
  // removed, the medicine is taken and scores 55.
  Place(22, 20);
  Place(26, 20);
  Get("GET BOTTLE");
  EXPECT_TRUE(Said(msg::WhichBottle));
  EXPECT_EQ(world::CountHeld(), 0);
  Place(22, 0);
  Get("GET BOTTLE");
  EXPECT_EQ(game.ObjectHeld[object::Medicine], kCarried);
  EXPECT_EQ(game.PuzzleScore[puzzle::TakeMedicine], 55);
}

TEST_F(TakeDropTest, DroppingInTheStairwellSendsThingsDown) {
  game.CurrentRoom = room::PaintedStairwell;
  // In the stairwell a dropped flag lands in the guardroom.
  Give(2);
  Drop("DROP FLAG");
  EXPECT_EQ(game.ObjectRoom[object::Flag], room::Guardroom);
  // The bomb does not explode here: it leaves play, the mirror moves to room 51, 100 points are
  // scored and SafeText changes.
  Give(21);
  Drop("DROP BOMB");
  EXPECT_FALSE(play.GameOver);
  EXPECT_EQ(game.ObjectRoom[object::Bomb], 0);
  EXPECT_EQ(game.ObjectRoom[object::Mirror], 51);
  EXPECT_EQ(game.PuzzleScore[puzzle::BombDownSlide], 100);
  EXPECT_EQ(game.SafeText.View(), msg::SafeBlownOpen);
}

TEST_F(TakeDropTest, WhatBecomesOfThingsDroppedInTheirPlaces) {
  struct Case {
    const char* typed;
    int room, object;
    std::string_view reply;
    int objectEndsIn, playerEndsIn;
  } cases[] = {
      {"drop gristle", 44, 24, msg::BuzzardsOpen, 46, 46},  // carried off to the nest
      {"drop cheese", 30, 32, msg::RatsLeaveOpen, 30, 30},
      {"drop tape", 20, 33, msg::TapeUnwindsOpen, 0, 20},
      {"drop flag", 50, 2, msg::Room50WashedAwayOpen, 20, 50},
      {"drop milk", 50, 22, msg::MilkSpilt, 0, 50},  // broken, not washed ashore
      {"drop body", 48, 25, msg::PirateReturnsBody, 0, 48},
      {"drop flag", 48, 2, msg::PirateThanks, 48, 48},
  };
  // Each case gives the torch and its object again in the shared game. An objectEndsIn of 0 means
  // the object left play. The cases at 44 and 50 show either the player or the object ending
  // elsewhere.
  for (const Case& c : cases) {
    game.CurrentRoom = static_cast<Byte>(c.room);
    Give(12);  // the torch, for the caves
    Give(c.object);
    play.EventsArmed = true;
    console.ClearTranscript();
    Drop(c.typed);
    EXPECT_TRUE(Said(c.reply)) << c.typed << " in room " << c.room;
    EXPECT_EQ(game.ObjectRoom[c.object], c.objectEndsIn) << c.typed << " in room " << c.room;
    EXPECT_EQ(game.CurrentRoom, c.playerEndsIn) << c.typed << " in room " << c.room;
  }
  EXPECT_EQ(game.ObjectHeld[object::Body], kCarried) << "the pirate hands the body back";
  EXPECT_EQ(game.ExitEast[room::LakeShore], room::Guardroom) << "the rats have left the door";
}

TEST_F(TakeDropTest, TheBombGoesOffAnywhereElseAndStopsDropAll) {
  Give(21);
  Give(45);
  Parse("DROP ALL");
  // Object 21 comes before object 45 in DROP ALL, so the blast ends the game while the crowbar is
  // still carried.
  handlers::TakeDropAll(false);
  EXPECT_TRUE(Said("BOOM!"));
  EXPECT_TRUE(play.GameOver);
  EXPECT_EQ(game.ObjectHeld[object::Crowbar], kCarried);  // DROP ALL stopped at the bomb
}

TEST_F(TakeDropTest, TheMilkFloorsTheBoxer) {
  // Dropping the milk in the ring uses it up, sets BoxerState 1, leaves the gloves in the ring and
  // scores 50.
  game.CurrentRoom = room::BoxingRing;
  Give(22);
  Drop("DROP MILK");
  EXPECT_EQ(game.BoxerState, 1);
  EXPECT_EQ(game.ObjectRoom[object::Gloves], room::BoxingRing);
  EXPECT_EQ(game.ObjectRoom[object::Milk], 0);
  EXPECT_EQ(game.PuzzleScore[puzzle::MilkForBoxer], 50);
}

TEST_F(TakeDropTest, TakeOffTakesOffAndGetDoesNotFollow) {
  Give(15, kWorn);
  // The worn gloves become carried, with only the taken-off reply.
  Command("take off the gloves");
  EXPECT_EQ(game.ObjectHeld[object::Gloves], kCarried);
  EXPECT_TRUE(Said(msg::TakenOffOpen));
  EXPECT_FALSE(Said(msg::AlreadyCarriedOpen)) << "GET must not take the command as well";
}

TEST_F(TakeDropTest, DropAllIsNotFollowedByASingleDrop) {
  Give(2);
  Give(45);
  // Both objects land on the Promenade with one DroppedOpen line each.
  Command("drop all");
  EXPECT_EQ(game.ObjectRoom[object::Flag], room::Promenade);
  EXPECT_EQ(game.ObjectRoom[object::Crowbar], room::Promenade);
  EXPECT_EQ(TimesShown(msg::DroppedOpen), 2);
  EXPECT_FALSE(Said(msg::NotCarryingThat)) << "DROP must not take the command as well";
}

TEST_F(TakeDropTest, TheWaysOfAskingToTake) {
  for (std::string_view typed : {"get flag", "take the flag", "pick up flag", "get all"}) {
    // Object 2 is put back in room 20 before each phrasing, so every pass must pick it up afresh.
    Place(2, 20);
    Command(typed);
    EXPECT_EQ(game.ObjectHeld[object::Flag], kCarried) << typed;
    EXPECT_EQ(play.Handled, 1) << typed;
  }
}

TEST_F(TakeDropTest, WearingTheWearableAndRefusingTheRest) {
  // The boots can be worn and the crowbar cannot. PUT ON COSTUME wears the uniform, so the costume
  // word reaches that object.
  Give(28);
  Parse("WEAR BOOTS");
  handlers::Wear();
  EXPECT_EQ(game.ObjectHeld[object::Boots], kWorn);
  Give(45);
  Parse("WEAR CROWBAR");
  handlers::Wear();
  EXPECT_TRUE(Said(msg::CannotWearThat));
  Give(20);
  Parse("PUT ON COSTUME");
  handlers::Wear();
  EXPECT_EQ(game.ObjectHeld[object::Uniform], kWorn);
}

TEST_F(TakeDropTest, AnEmptyInventoryIsOneLineAndTakesNoTime) {
  // An empty inventory is the opening plus the nothing line on one line. Handled is nonzero but
  // not 1, which the test treats as handled without giving the characters a turn.
  EXPECT_EQ(Command("INVENTORY"),
            testing::Plain(msg::InventoryOpen) + testing::Plain(msg::InventoryNothing) + "\n");
  EXPECT_NE(play.Handled, 0);
  EXPECT_NE(play.Handled, 1) << "handled, but the characters do not act on the next turn";
}

// Two things carried are joined by the word before the last alone; three take the separator
// too. The worn remark sits between a name and what follows it.
TEST_F(TakeDropTest, TheInventoryListsWithTheWordBeforeTheLast) {
  struct Case {
    std::vector<int> objects;
    std::string list;
  };
  auto name = [](int object) { return testing::Plain(play.ObjectName[object]); };
  const std::string worn = testing::Plain(msg::InventoryWorn);
  const std::string separator = testing::Plain(msg::ListSeparator);
  const std::string last = testing::Plain(msg::ObjectListLastWord);
  const std::string end = testing::Plain(msg::InventoryEnd);
  // For objects 4, 12 and 15 the list reads name, separator, name, separator, last word, name.
  // Object 15, the gloves, is given worn, so the worn remark sits between its name and the end.
  const Case cases[] = {
      {{4}, name(4) + end},
      {{4, 15}, name(4) + testing::Plain(msg::PairSeparator) + last + name(15) + worn + end},
      {{4, 12, 15}, name(4) + separator + name(12) + separator + last + name(15) + worn + end},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.list);
    // All objects are cleared first, so only each case's objects appear in the list.
    for (int object = 1; object <= kObjectCount; ++object) Place(object, 0);
    for (int object : test.objects) Give(object, object == object::Gloves ? kWorn : kCarried);
    EXPECT_EQ(testing::Unwrapped(Command("I")), testing::Plain(msg::InventoryOpen) + test.list);
  }
}

}  // namespace
}  // namespace kob
