// Movement inside the verb chain. Between the direction block and the move block every
// other verb test sees the rewritten command, so a direction with an exit prints nothing
// until the move itself.
#include "handlers/directions.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "kob/msg/movement.h"
#include "parser/word_tests.h"
#include "story/describe.h"
#include "story/movement.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/where.h"

namespace kob::handlers {
namespace {

constexpr Byte kAwaitingDirection = 98;

// In the order of the exit list, so that a direction's number is its place there less one.
enum class Direction { kNorth, kSouth, kEast, kWest, kUp, kDown, kIn, kOut };

// The refusal takes the directions in this order, the move in the other.
constexpr std::array kRefusalOrder{Direction::kNorth, Direction::kSouth, Direction::kEast,
                                   Direction::kWest,  Direction::kDown,  Direction::kUp,
                                   Direction::kIn,    Direction::kOut};
constexpr std::array kMoveOrder{Direction::kNorth, Direction::kSouth, Direction::kEast,
                                Direction::kWest,  Direction::kIn,    Direction::kOut,
                                Direction::kUp,    Direction::kDown};

// How each direction is asked for, in the order of Direction: the whole command alone ("N"),
// or a VerbKey ("NORT"); up instead takes any command beginning with "UP", and IN and OUT
// count only on their own.
struct DirectionWords {
  std::string_view alone, verbKey;
};
constexpr std::array<DirectionWords, 8> kDirectionWords{{
    {"N", "NORT"},
    {"S", "SOUT"},
    {"E", "EAST"},
    {"W", "WEST"},
    {"U", ""},
    {"D", "DOWN"},
    {"IN", ""},
    {"OUT", ""},
}};

bool AsksFor(Direction direction) {
  const DirectionWords& words = kDirectionWords[static_cast<std::size_t>(direction)];
  if (parser::CommandIs(words.alone)) return true;
  if (direction == Direction::kUp) return parser::CommandStarts("UP");
  return !words.verbKey.empty() && parser::VerbKeyIs(words.verbKey);
}

// The room reached from `room` in that direction; 0 when there is no way, and also when the
// table holds something that is not a room, so that a bad exit can never move the player
// off the map.
Byte ExitFrom(Direction direction, int room) {
  if (!RoomTable::Holds(room)) return 0;
  Byte to = world::ExitTo(static_cast<int>(direction) + 1, room);
  return to <= kRoomCount ? to : 0;
}

// Drops the movement verb: the command from `first` on, at most CommandLength - (first - 1)
// characters, and Handled := 98 until a direction or another verb takes the rest.
void StripMovementVerb(int first) {
  play.CommandLine = std::string(parser::CommandChars(first, play.CommandLength - (first - 1)));
  play.Handled = kAwaitingDirection;
}

}  // namespace

void DirectionBlock() {
  // VerbKey is the command's as it came from the parser until it is taken afresh below.
  if (parser::VerbKeyIs("SLID")) play.CommandLine = "DOWN";                           // 29
  if (parser::CommandStarts("GO")) StripMovementVerb(4);                              // 30
  if (parser::VerbKeyIs("MOVE") || parser::VerbKeyIs("WALK")) StripMovementVerb(6);           // 31
  if (parser::CommandStarts("RUN")) StripMovementVerb(5);                             // 32
  if (parser::VerbKeyIs("ENTE") || parser::CommandStarts("INSIDE")) play.CommandLine = "IN";  // 33
  if (parser::VerbKeyIs("LEAV") || parser::VerbKeyIs("EXIT") || parser::CommandStarts("OUTSIDE")) {   // 34
    play.CommandLine = "OUT";
  }
  parser::TakeVerbKey();  // 35 (CommandLength is left as the parser measured it)
  for (Direction direction : kRefusalOrder) {  // 36
    if (!AsksFor(direction)) continue;
    if (ExitFrom(direction, game.CurrentRoom) == 0) story::NoExit();
    break;
  }
}

void MoveBlock() {
  for (Direction direction : kMoveOrder) {  // 61
    // Each test reads the exits of the room the player is in at that moment.
    Byte to = ExitFrom(direction, game.CurrentRoom);
    if (AsksFor(direction) && to != 0) story::MoveToRoom(to);
  }
  if (play.Handled == kAwaitingDirection) {  // 62
    text::PrintLine(msg::DirectionNeeded);
    play.Handled = 1;
  }
}

}  // namespace kob::handlers
