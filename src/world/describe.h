// Arriving in a room: the events of the way just taken, the room's description with the
// state of its puzzles, the objects, the exits and the company; and the darkness test.
#pragma once

#include "text/pstring.h"
#include "world/state.h"

namespace kob::world {

// Describes game.CurrentRoom as the player arrives or looks about. Sets play.Handled,
// clears play.EventsArmed, and records the room as game.PreviousRoom unless an event on
// the way ended the description early (the room-19 sequence, a death on arrival, the cow
// in room 17).
void DescribeRoom();

// The room's own text with the gorilla and the guard in it, without a line end; the
// darkness sentence instead when the room is dark. Moves a following Mavis along.
void DescribeRoomBody();

// Whether the player cannot see in game.CurrentRoom: underground, or outdoors at night,
// with no torch, no night sight, no lantern of a patrolling guard or a walking gorilla.
bool IsDark();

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

// The current room's exits as a sentence that ends the line ("north, south or east.").
void ListExits();

}  // namespace kob::world
