// OIL and INSERT: the lever of room 28 and the card slot of room 31.
#include "handlers/oil_insert.h"

#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/objects.h"
#include "kob/msg/puzzle_verbs.h"

namespace kob::testing {
namespace {

using OilInsertTest = InlineVerbTest;

// The oiled flag is set to 1 only when object 6 is held in room 28. Holding object 6 in room 5
// gets the refusal built from the stem "oil". Being in room 28 without object 6 gets
// OilNothingWith.
TEST_F(OilInsertTest, OnlyTheLeverIsOiledAndOnlyWithTheCan) {
  struct Case {
    bool can;
    int room;
    std::string reply;
    Byte oiled;
  } cases[] = {
      {true, 28, Line(msg::OilLever), 1},
      {true, 5, Refusal("oil"), 0},
      {false, 28, Line(msg::OilNothingWith), 0},
  };
  for (const Case& c : cases) {
    // Each case starts a new game, so an OiledFlag of 1 from the first case cannot make a later
    // case pass.
    NewGame();
    // Object 6 is given only when c.can is true; otherwise the player holds nothing.
    if (c.can) Give(6);
    // The room is streamed so a failure names the case.
    EXPECT_EQ(TypedIn(c.room, "oil lever"), c.reply) << c.room;
    EXPECT_EQ(game.OiledFlag, c.oiled) << c.room;
  }
}

// Inserting object 8 in room 31 leaves it lying in room 31 with kNotHeld, sets CardInserted to 1
// and sets slot 28 to 10. Because the object is no longer held, a second insert gets
// NotCarryingThat.
TEST_F(OilInsertTest, TheCardStaysInTheSlotOfTheTube) {
  Give(8);
  EXPECT_EQ(TypedIn(31, "insert card"), Line(msg::InsertCard));
  EXPECT_EQ(game.CardInserted, 1);
  EXPECT_EQ(game.ObjectRoom[8], 31);
  EXPECT_EQ(game.ObjectHeld[8], kNotHeld);
  EXPECT_EQ(game.PuzzleScore[28], 10);
  EXPECT_EQ(TypedIn(31, "insert card"), Line(msg::NotCarryingThat));
}

// Object 8 outside room 31, object 12 in room 31, and nothing carried each get their own reply.
// None of them changes CardInserted or slot 28.
TEST_F(OilInsertTest, InsertingAnythingElseOrAnywhereElse) {
  struct Case {
    int carried;
    int room;
    std::string_view typed;
    std::string reply;
  } cases[] = {
      {8, 1, "insert card", Line(msg::InsertCardNotHere)},
      {12, 31, "insert torch", Plain(msg::InsertCannotOpen) + "a heavy torch!\n"},
      {0, 31, "insert coin", Line(msg::NotCarryingThat)},
  };
  for (const Case& c : cases) {
    NewGame();
    // A carried value of 0 means nothing is given.
    if (c.carried != 0) Give(c.carried);
    EXPECT_EQ(TypedIn(c.room, c.typed), c.reply) << c.typed;
    EXPECT_EQ(game.CardInserted, 0);
    EXPECT_EQ(game.PuzzleScore[28], 0);
  }
}

}  // namespace
}  // namespace kob::testing
