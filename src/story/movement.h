// Moving the player, and the reply to a direction without an exit.
#pragma once

#include "core/state.h"

namespace kob::story {

// CurrentRoom := room, then the room description, where everything that happens on arrival
// happens; a player still standing there has met the room (play.Met). Writes
// game.CurrentRoom; the description sets play.Handled := 1.
void MoveToRoom(Byte room);

// The refusal of a direction without an exit, followed by the only ways out of the room (or
// the news that there are none). Reads game.CurrentRoom and the exits; sets
// play.Handled := 1.
void NoExit();

}  // namespace kob::story
