// What the player meets: noted into play.Met at every prompt, and rebuilt from a game's own
// state when a saved game comes without its record.
#pragma once

#include "core/state.h"

namespace kob::world {

// The bit of MetRecord's exit bytes for direction 1 (north) to 8 (out).
constexpr Byte ExitBit(int direction) {
  return static_cast<Byte>(1u << (direction - 1));
}

// The room in which each puzzle slot is awarded, 0 where it can be anywhere (or wherever
// Mavis happens to stand): a solved puzzle shows that the player has stood there.
Byte RoomOfSlot(int slot);

// At the prompt, and as the player walks into a room: the room he stands in (seen, or only
// stood in while dark), the way he took out of the room noted last (an exit, or a way that a
// rule makes, under its slot), and the things he carries or sees. Writes play.Met and
// play.RoomAtLastPrompt; nothing is ever forgotten.
void NoteWhatThePlayerMeets();

// The exits of the player's room, as the exit list names them (in the dark too): seen.
void NoteExitsListed();

// What the game state shows was met, added to the record after a RESTORE: the rooms of the
// puzzles solved, the room stood in, the things carried. A save without a record (an older
// build's) thus loses nothing that its game shows.
void AddWhatTheStateShows();

// Whether the player has stood in `room`, or the state shows it.
bool RoomMet(int room);
// Whether the player has carried `object` or seen it lying in a lit room.
bool ObjectMet(int object);
// Whether the player has come up against `sight`.
bool Seen(Sight sight);
// Marks `sight` as met; for the rules that show the player an obstacle.
void NoteSight(Sight sight);

}  // namespace kob::world
