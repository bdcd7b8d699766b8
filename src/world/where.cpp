// Darkness, the open sky and the exit list of the player's room.
#include "world/where.h"

#include <array>
#include <string_view>

#include "kob/msg/describe.h"
#include "kob/names.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/met.h"
#include "world/objects.h"

namespace kob::world {
namespace {

// The direction words of the exit list, by direction digit "1" to "8".
const Table<std::string_view, 1, 8> DirectionName{
    {msg::DirectionNorth, msg::DirectionSouth, msg::DirectionEast, msg::DirectionWest,
     msg::DirectionUp, msg::DirectionDown, msg::DirectionIn, msg::DirectionOut}};

// The map's own entry, whatever it holds.
Byte TableExit(int direction, int room) {
  switch (direction) {
    case 1:
      return game.ExitNorth[room];
    case 2:
      return game.ExitSouth[room];
    case 3:
      return game.ExitEast[room];
    case 4:
      return ExitWest[room];
    case 5:
      return game.ExitUp[room];
    case 6:
      return game.ExitDown[room];
    case 7:
      return ExitIn[room];
    default:
      return ExitOut[room];
  }
}

}  // namespace

// A byte that names no room (only an edited save file can hold one) is no exit: the list
// leaves it out, and the movement verbs refuse it.
Byte ExitTo(int direction, int room) {
  Byte to = TableExit(direction, room);
  return to <= kRoomCount ? to : 0;
}

bool IsUnlit() {
  int room = game.CurrentRoom;
  if (!RoomTable::Holds(room)) return false;
  Byte kind = RoomKind[room];
  bool darkByNature = kind == kUnderground || game.DayClock >= kDusk;
  bool torch = Carried(object::Torch) || game.ObjectRoom[object::Torch] == room;
  bool guardsLantern = game.GuardRoom == room && game.GuardRoom >= 2;
  bool grogsLantern = game.GorillaRoom == room && game.GorillaStep >= 2;
  bool grogInRoom30 = game.GorillaStep == 30 && room == 30;
  return darkByNature && !torch && kind != kIndoors && !guardsLantern && !grogsLantern &&
         !grogInRoom30;
}

bool IsDark() {
  return game.CarrotEaten == 0 && IsUnlit();
}

bool IsOutdoors() {
  return RoomTable::Holds(game.CurrentRoom) && RoomKind[game.CurrentRoom] == kOutdoors;
}

PString<8> ExitList() {
  PString<8> list;
  if (!RoomTable::Holds(game.CurrentRoom)) return list;  // the intro has no exits
  for (int direction = 1; direction <= 8; ++direction)
    if (ExitTo(direction, game.CurrentRoom) != 0) list += static_cast<char>('0' + direction);
  return list;
}

int CountExits() {
  return static_cast<int>(ExitList().size());
}

// "north." alone; "north, south or east." for several. The player has seen them listed.
void ListExits() {
  NoteExitsListed();
  PString<8> list = ExitList();
  int n = static_cast<int>(list.size());
  for (int i = 1; i <= n; ++i) {
    std::string_view word = DirectionName[list.At(i) - '0'];
    if (n == 1) {
      text::Print3L(word, ".", " ");
    } else if (i == 1) {
      text::PrintText(word);
    } else if (i < n) {
      text::Print2(msg::ListSeparator, word);
    } else {
      text::Print3L(msg::ExitListLastWord, word, ".");
    }
  }
}

bool PlayerIn(int room) {
  return game.CurrentRoom == room;
}

}  // namespace kob::world
