// Where the player stands: the exits of his room, whether he can see, and whether the sky is
// over him. Pure queries of the state, but for ListExits, which prints the exit sentence.
#pragma once

#include "core/pstring.h"
#include "core/state.h"

namespace kob::world {

inline constexpr Byte kDusk = 96;  // from this tick of the day on, every outdoor room is dark

// Whether the player cannot see in game.CurrentRoom: underground, or outdoors at night,
// with no torch, no night sight, no lantern of a patrolling guard or a walking gorilla.
bool IsDark();

// Whether the player's room is dark, whatever the carrot's night sight does.
bool IsUnlit();

// Whether the player's room is under the open sky, where the weather, the evening and the
// town's clocks reach him.
bool IsOutdoors();

// The player stands in `room`.
bool PlayerIn(int room);

// The exit of `room` in direction 1 (north) to 8 (out), in the order of the exit list;
// 0 = none, and also when the table holds a byte that names no room.
Byte ExitTo(int direction, int room);

// The digits of the current room's exits in the order north, south, east, west, up, down,
// in, out ("1" to "8").
PString<8> ExitList();

// The number of exits of the current room (0 to 8).
int CountExits();

// The current room's exits as a sentence that ends the line ("north, south or east."), noted
// in the record of what the player has met (play.Met).
void ListExits();

}  // namespace kob::world
