// BURY and PLANT: the body in the pirate's cellar, and the seed that grows the ticket.
#include "handlers/bury_plant.h"

#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/objects.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/world_text.h"

namespace kob::testing {
namespace {

class BuryPlantTest : public InlineVerbTest {
 protected:
  // Builds the exact planting reply from its message parts and the noun of object 38.
  static std::string Planted() {
    return Plain(msg::PlantVine) + Plain(msg::PlantBirdOpen) + Plain(worldtext::ObjectNoun[38]) +
           Plain(msg::PlantBirdClose) + "\n";
  }
  // After planting, the seed (43) is neither in a room nor held, and object 38 stands in the given
  // room with 60 points on puzzle 38.
  static void ExpectPlanted(int room) {
    EXPECT_EQ(game.ObjectRoom[43], 0);
    EXPECT_EQ(game.ObjectHeld[43], kNotHeld);
    EXPECT_EQ(game.ObjectRoom[38], room);
    EXPECT_EQ(game.PuzzleScore[38], 60);
  }
};

// Room 1 counts as outdoors, and there bury works on the seed just as plant does.
TEST_F(BuryPlantTest, BuryingTheSeedPlantsIt) {
  Give(43);
  EXPECT_EQ(TypedIn(1, "bury seed"), Planted());
  ExpectPlanted(1);
}

TEST_F(BuryPlantTest, PlantingTheSeed) {
  Give(43);
  EXPECT_EQ(TypedIn(42, "plant the seed"), Planted());  // underground will do
  ExpectPlanted(42);
}

// Room 6 refuses both verbs as indoors, and without the seed plant gets the refusal built from its
// stem. NewGame between cases keeps anything grown from carrying over.
TEST_F(BuryPlantTest, NothingGrowsIndoorsOrWithoutTheSeed) {
  struct Case {
    bool seed;
    int room;
    std::string_view typed;
    std::string reply;
  } cases[] = {
      {true, 6, "bury seed", Line(msg::BuryIndoors)},
      {true, 6, "plant seed", Line(msg::PlantIndoors)},
      {false, 1, "plant seed", Refusal(msg::PlantStem)},
  };
  for (const Case& c : cases) {
    NewGame();
    if (c.seed) Give(43);
    EXPECT_EQ(TypedIn(c.room, c.typed), c.reply) << c.typed << " in " << c.room;
    EXPECT_EQ(game.ObjectRoom[38], 0);
    EXPECT_EQ(game.PuzzleScore[38], 0);
  }
}

TEST_F(BuryPlantTest, BuryingAnythingElse) {
  Place(12, 1);
  EXPECT_EQ(TypedIn(1, "bury torch"), Line(msg::NotCarryingThat)) << "the torch is not carried";
  Give(12);
  // A carried torch is not buried: the reply asks why, and the torch stays carried.
  EXPECT_EQ(TypedIn(1, "bury torch"), Line(msg::BuryWhy));
  EXPECT_EQ(game.ObjectHeld[12], kCarried);
}

// The body (25) depends on the room, PirateState and the pig's (39) room. With PirateState 0 in
// room 48 the body is handed back. Outside 48, or in 48 with the pig in 51 or 52, it is left in
// the room. In 48 with the pig in 48 or at 0 it becomes kBuried and leaves every room.
TEST_F(BuryPlantTest, TheBodyInItsThreeCases) {
  struct Case {
    int room;
    Byte pirate;
    int pigRoom;
    std::string reply;
    Byte heldAfter;
    int roomAfter;
  } cases[] = {
      {48, 0, 48, Line(msg::PirateReturnsBody), kCarried, 0},  // the pirate will not have it
      {1, 1, 48, Line(msg::BuryHalfHidden), kNotHeld, 1},
      {48, 1, 51, Line(msg::BuryHalfHidden), kNotHeld, 48},  // the pig still under the floor
      {48, 1, 52, Line(msg::BuryHalfHidden), kNotHeld, 48},
      {48, 1, 48, Line(msg::BuryFootPokesOut), kBuried, 0},
      {48, 1, 0, Line(msg::BuryFootPokesOut), kBuried, 0},  // the pig gone with the thief
  };
  for (const Case& c : cases) {
    NewGame();
    Give(25);
    game.PirateState = c.pirate;
    game.ObjectRoom[39] = static_cast<Byte>(c.pigRoom);
    EXPECT_EQ(TypedIn(c.room, "bury body"), c.reply) << c.room << " pig " << c.pigRoom;
    EXPECT_EQ(game.ObjectHeld[25], c.heldAfter) << c.room << " pig " << c.pigRoom;
    EXPECT_EQ(game.ObjectRoom[25], c.roomAfter) << c.room << " pig " << c.pigRoom;
  }
}

}  // namespace
}  // namespace kob::testing
