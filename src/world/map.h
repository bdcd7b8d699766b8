// The constant world tables: the map, the objects' noun words and start rooms, the routes.
//
// The data itself lives in map.cpp, laid out like the game's own tables so that it can be
// checked line by line. Room titles and object names are prose: kob/world_text.h.
#pragma once

#include <array>
#include <string_view>

#include "core/state.h"

namespace kob {

// RoomKind values.
inline constexpr Byte kOutdoors = 0;     // weather happens here; dark at night
inline constexpr Byte kUnderground = 1;  // dark unless there is light
inline constexpr Byte kIndoors = 2;      // always lit; the floor is too hard to dig

// One row of the map as it stands at a new game: the room's kind and its eight exits
// (0 = no exit).
struct MapRow {
  Byte room, kind, north, south, east, west, up, down, in, out;
};

extern const Table<MapRow, 1, 50> MapAtNewGame;
extern const RoomTable RoomKind;
// The three exit tables that never change; north, south, east, up and down are game state.
extern const RoomTable ExitWest;
extern const RoomTable ExitIn;
extern const RoomTable ExitOut;

// The 13 exits that puzzles open and close, in the order in which the save file holds them.
struct ChangingExit {
  RoomTable GameState::*table;  // &GameState::ExitDown, ...
  Byte room;
  Byte other;  // the value that play gives it instead of the map's (0 = the way is shut)
};
extern const std::array<ChangingExit, 13> ChangingExits;

// How a way between two rooms is travelled: by an exit of the tables, or by a rule of the
// game that carries the player where no exit leads.
enum class WayKind : Byte {
  kExit,
  kTube,      // the Pneumatic Tube between the square and the station by the lake
  kClimb,     // up the great rock in the boots
  kSwim,      // across the underground lake in the aqualung
  kHole,      // out of the dungeon through the hole behind the chains
  kTrapdoor,  // the trapdoor under Alan's bed
  kBuzzards,  // carried off by the buzzards for their gristle
};

// A way that no exit table holds. It is kept in the player's record of ways taken under
// `slot`, a direction (1 north .. 8 out) that its room never uses for an exit.
struct OtherWay {
  Byte from, slot, to;
  WayKind kind;
};
extern const std::array<OtherWay, 8> OtherWays;

// The word by which a command names each object (a substring test; a leading blank makes it
// match only at the start of a word), and where each object lies at a new game.
extern const Table<std::string_view, 1, 45> NounTable;
extern const ObjectTable ObjectStartRoom;  // 0 = not in play yet; 52 = buried deep in room 48

// The characters' routes.
extern const Table<Byte, 1, 31> PostmanRouteStart;  // his circuit, from room 17 to room 17
extern const Table<Byte, 7, 12> PostmanDetour;      // steps 7..12 once the lever of 28 is pulled
extern const Table<Byte, 49, 67> GorillaRoute;      // Grog's walk from room 28 to room 48
extern const Table<Byte, 19, 58> GuardRoute;        // the guard's patrol from room 32 to 48

// The objects that can be worn, in the order in which WEAR and REMOVE look for them.
extern const std::array<Byte, 8> WearableObjects;

}  // namespace kob
