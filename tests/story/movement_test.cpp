// Movement: the ways of asking to move, the move itself and the refusal of a missing way.
#include "story/movement.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "handlers/directions.h"
#include "kob/msg/describe.h"
#include "kob/msg/movement.h"
#include "kob/msg/parser.h"
#include "kob/names.h"
#include "story/describe.h"
#include "support/command_fixture.h"
#include "world/where.h"

namespace kob::testing {
namespace {

using MovementTest = CommandTest;

TEST_F(MovementTest, EveryWayOfAskingForADirectionMoves) {
  struct Case {
    Byte from;
    std::string typed;
    Byte to;
  } cases[] = {
      {1, "go north", 2},
      {1, "north", 2},
      {1, "n", 2},
      {1, "northwards", 2},
      {1, "walk north", 2},
      {1, "move n", 2},
      {1, "run north", 2},
      {1, "s", 4},
      {1, "walk east", 3},
      {1, "move east", 3},
      {1, "e", 3},
      {1, "run west", 5},
      {1, "go west", 5},
      {1, "w", 5},
      {43, "u", 44},
      {43, "up", 44},
      {43, "upstairs", 44},
      {43, "go up", 44},
      {44, "down", 43},
      {44, "d", 43},
      {19, "slide", 23},
      {2, "in", 6},
      {2, "enter", 6},
      {2, "enter house", 6},
      {2, "inside", 6},
      {2, "go in", 6},
      {6, "out", 2},
      {6, "leave", 2},
      {6, "exit", 2},
      {6, "outside", 2},
      {6, "leave the hut", 2},
      {42, "north!", 43},
  };
  for (const Case& c : cases) {
    game.CurrentRoom = c.from;
    game.PreviousRoom = c.from;
    Command(c.typed);
    EXPECT_EQ(game.CurrentRoom, c.to) << c.typed << " from room " << int{c.from};
    EXPECT_EQ(play.Handled, 1) << c.typed;
    EXPECT_FALSE(Shows(console.Transcript(), Plain(msg::DirectionNeeded))) << c.typed;
  }
}

TEST_F(MovementTest, AMovementVerbWithoutADirectionAsksForOne) {
  struct Case {
    std::string typed, command;  // the command as the chain leaves it
  } cases[] = {
      {"go", ""},
      {"golf", "F"},  // it starts with GO, so the first three characters go
      {"walk", ""},
      {"move along", "ALONG"},  // MOVE with a thing to move is answered by entry 0
      {"run to the hills", "TO THE HILLS"},
      {"go to the pub", "TO THE PUB"},
  };
  for (const Case& c : cases) {
    Command(c.typed);
    EXPECT_EQ(play.CommandLine.Str(), c.command) << c.typed;
    EXPECT_EQ(game.CurrentRoom, room::Dungeon) << c.typed;
    EXPECT_EQ(play.Handled, 1) << c.typed;
    EXPECT_EQ(console.Transcript(), Plain(msg::DirectionNeeded) + "\n") << c.typed;
  }
}

TEST_F(MovementTest, NoIsAnAnswerAndNotNorth) {
  EXPECT_EQ(Command("no"), Plain(msg::YesNoToNothing) + "\n");
  EXPECT_EQ(game.CurrentRoom, room::Dungeon);
}

TEST_F(MovementTest, AMissingWayIsRefusedWithTheWaysThereAre) {
  for (std::string_view typed : {"go north", "w", "out", "in", "d", "walk east", "exit"}) {
    game.CurrentRoom = room::SlopingTunnel;  // the only ways are south and up
    std::string printed = Command(typed);
    EXPECT_EQ(game.CurrentRoom, room::SlopingTunnel) << typed;
    EXPECT_EQ(play.Handled, 1) << typed;
    EXPECT_EQ(printed.find(Plain(msg::CannotGoThatWay) + "\n"), 0u) << typed;
    EXPECT_TRUE(Shows(printed, Plain(msg::OnlyWaysLeadIn))) << typed;
    EXPECT_FALSE(Shows(printed, Plain(msg::DirectionNeeded))) << typed;
  }
}

TEST_F(MovementTest, ARoomWithoutAnyWayOutSaysSoOnTwoLines) {
  game.CurrentRoom = room::PaddedCell;
  EXPECT_EQ(Command("north"), Plain(msg::CannotGoThatWay) + "\n" + Plain(msg::OnlyWaysLeadIn) +
                                  Plain(msg::NoWayOutEnding) + "\n");
  EXPECT_EQ(game.CurrentRoom, room::PaddedCell);
}

// A byte above 50 (only an edited save file holds one) is no exit: movement refuses it, and
// the list of the only ways neither names nor counts it.
TEST_F(MovementTest, AnExitThatIsNoRoomIsNoWay) {
  struct Case {
    Byte room;
    Byte north;
    std::string ways;  // what follows the lead-in of the only ways
    int count;
  } cases[] = {
      {42, 51, Plain(msg::NoWayOutEnding), 0},
      {42, 255, Plain(msg::NoWayOutEnding), 0},
      {1, 51,
       Plain(msg::DirectionSouth) + Plain(msg::ListSeparator) + Plain(msg::DirectionEast) +
           Plain(msg::ExitListLastWord) + Plain(msg::DirectionWest) + ".",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.north);
    game.CurrentRoom = c.room;
    game.ExitNorth[c.room] = c.north;
    EXPECT_EQ(Command("north"),
              Plain(msg::CannotGoThatWay) + "\n" + Plain(msg::OnlyWaysLeadIn) + c.ways + "\n");
    EXPECT_EQ(game.CurrentRoom, c.room);
    EXPECT_EQ(world::CountExits(), c.count);
  }
}

TEST_F(MovementTest, MoveToRoomDescribesTheNewRoom) {
  game.PreviousRoom = room::Dungeon;
  story::MoveToRoom(room::SlopingTunnel);
  EXPECT_EQ(game.CurrentRoom, room::SlopingTunnel);
  EXPECT_EQ(game.PreviousRoom, room::SlopingTunnel) << "the description ends by recording the room";
  EXPECT_EQ(play.Handled, 1);
}

}  // namespace
}  // namespace kob::testing
