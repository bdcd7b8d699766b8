// Arriving in a room: the events of the way just taken, the room's description with the
// state of its puzzles, the objects, the exits and the company.
#pragma once

#include "core/state.h"

namespace kob::story {

// Describes game.CurrentRoom as the player arrives or looks about. Sets play.Handled,
// clears play.EventsArmed, and records the room as game.PreviousRoom unless an event on
// the way ended the description early (the room-19 sequence, a death on arrival, the cow
// in room 17).
void DescribeRoom();

// The objects lying here and the ways out, as they close a description: for the replies that
// carry the player to a new room and print its body themselves (PULL in the dungeon, the
// Pneumatic Tube). Makes no draw and changes nothing.
void ListObjectsAndExits();

// The room's own text with the gorilla and the guard in it, without a line end; the
// darkness sentence instead when the room is dark. Moves a following Mavis along.
void DescribeRoomBody();

}  // namespace kob::story
