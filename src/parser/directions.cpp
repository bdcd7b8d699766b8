// Movement inside the verb chain. Between the direction block and the move block every
// other verb test sees the rewritten command, so a direction with an exit prints nothing
// until the move itself.
#include "parser/directions.h"

#include <array>

#include "kob/messages.h"
#include "parser/word_tests.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/movement.h"

namespace kob::parser {
namespace {

constexpr Byte kAwaitingDirection = 98;

// The refusal takes the directions in this order, the move in the other.
constexpr std::array kRefusalOrder{Direction::kNorth, Direction::kSouth, Direction::kEast,
                                   Direction::kWest,  Direction::kDown,  Direction::kUp,
                                   Direction::kIn,    Direction::kOut};
constexpr std::array kMoveOrder{Direction::kNorth, Direction::kSouth, Direction::kEast,
                                Direction::kWest,  Direction::kIn,    Direction::kOut,
                                Direction::kUp,    Direction::kDown};

const RoomTable& ExitTable(Direction direction) {
  switch (direction) {
    case Direction::kNorth:
      return game.ExitNorth;
    case Direction::kSouth:
      return game.ExitSouth;
    case Direction::kEast:
      return game.ExitEast;
    case Direction::kWest:
      return ExitWest;
    case Direction::kUp:
      return game.ExitUp;
    case Direction::kDown:
      return game.ExitDown;
    case Direction::kIn:
      return ExitIn;
    case Direction::kOut:
      break;
  }
  return ExitOut;
}

// Drops the movement verb: the command from `first` on, at most CommandLength - (first - 1)
// characters, and Handled := 98 until a direction or another verb takes the rest.
void StripMovementVerb(int first) {
  play.CommandLine = std::string(CommandChars(first, play.CommandLength - (first - 1)));
  play.Handled = kAwaitingDirection;
}

}  // namespace

bool AsksFor(Direction direction) {
  switch (direction) {
    case Direction::kNorth:
      return CommandIs("N") || VerbKeyIs("NORT");
    case Direction::kSouth:
      return CommandIs("S") || VerbKeyIs("SOUT");
    case Direction::kEast:
      return CommandIs("E") || VerbKeyIs("EAST");
    case Direction::kWest:
      return CommandIs("W") || VerbKeyIs("WEST");
    case Direction::kUp:
      return CommandIs("U") || CommandStarts("UP");
    case Direction::kDown:
      return CommandIs("D") || VerbKeyIs("DOWN");
    case Direction::kIn:
      return CommandIs("IN");
    case Direction::kOut:
      break;
  }
  return CommandIs("OUT");
}

Byte ExitFrom(Direction direction, int room) {
  const RoomTable& exits = ExitTable(direction);
  if (!exits.Holds(room)) return 0;
  Byte to = exits[room];
  return to <= kRoomCount ? to : 0;
}

void DirectionBlock() {
  // VerbKey is the command's as it came from the parser until it is taken afresh below.
  if (VerbKeyIs("SLID")) play.CommandLine = "DOWN";                           // 29
  if (CommandStarts("GO")) StripMovementVerb(4);                              // 30
  if (VerbKeyIs("MOVE") || VerbKeyIs("WALK")) StripMovementVerb(6);           // 31
  if (CommandStarts("RUN")) StripMovementVerb(5);                             // 32
  if (VerbKeyIs("ENTE") || CommandStarts("INSIDE")) play.CommandLine = "IN";  // 33
  if (VerbKeyIs("LEAV") || VerbKeyIs("EXIT") || CommandStarts("OUTSIDE")) {   // 34
    play.CommandLine = "OUT";
  }
  TakeVerbKey();  // 35 (CommandLength is left as the parser measured it)
  for (Direction direction : kRefusalOrder) {  // 36
    if (!AsksFor(direction)) continue;
    if (ExitFrom(direction, game.CurrentRoom) == 0) world::NoExit();
    break;
  }
}

void MoveBlock() {
  for (Direction direction : kMoveOrder) {  // 61
    // Each test reads the exits of the room the player is in at that moment.
    Byte to = ExitFrom(direction, game.CurrentRoom);
    if (AsksFor(direction) && to != 0) world::MoveToRoom(to);
  }
  if (play.Handled == kAwaitingDirection) {  // 62
    text::PrintLine(msg::DirectionNeeded);
    play.Handled = 1;
  }
}

}  // namespace kob::parser
