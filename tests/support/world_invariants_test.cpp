// The world's rules that the soak and the fuzz targets ask after every turn: a new game breaks
// none, and each kind of broken rule is reported by name, so that a check never passes in
// silence.
#include "support/world_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kob/names.h"
#include "support/command_fixture.h"
#include "world/puzzles.h"

namespace kob::testing {
namespace {

class WorldInvariantsTest : public CommandTest {};

TEST_F(WorldInvariantsTest, ANewGameBreaksNoRule) {
  EXPECT_EQ(WorldFaults(), "");
}

TEST_F(WorldInvariantsTest, EachBrokenRuleIsNamed) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    const char* reported;
  };
  const Case cases[] = {
      {"carried and in a room",
       [] {
         game.ObjectRoom[object::Spoon] = room::Dungeon, game.ObjectHeld[object::Spoon] = kCarried;
       },
       "object 7 (held 1, room 42): with the player and in a room too"},
      {"no such way of being held",
       [] { game.ObjectRoom[object::Bluefish] = 0, game.ObjectHeld[object::Bluefish] = 2; },
       "object 3 (held 2, room 0): no such way of being held"},
      {"worn but not wearable",
       [] { game.ObjectRoom[object::Spoon] = 0, game.ObjectHeld[object::Spoon] = kWorn; },
       "object 7 (held 3, room 0): worn, but it cannot be worn"},
      {"a room past the map", [] { game.CurrentRoom = kRoomCount + 1; }, "CurrentRoom 51"},
      {"an exit to nowhere", [] { game.ExitUp[room::StationRoad] = 200; },
       "an exit of room 12 leads to 200"},
      {"a postman off his route", [] { game.PostmanStep = 0; }, "PostmanStep 0"},
      {"a gorilla between steps", [] { game.GorillaStep = 31; }, "GorillaStep 31"},
      {"a slot with other points", [] { game.PuzzleScore[puzzle::FirstMilking] = 24; },
       "slot 2 holds 24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameState fresh = game;
    c.breakIt();
    EXPECT_EQ(WorldFaults(), std::string(c.reported) + "\n");
    game = fresh;
  }
}

}  // namespace
}  // namespace kob::testing
