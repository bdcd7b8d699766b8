// UNDO's memory: the state as it stood before each of the last commands typed, in memory only.
//
// A snapshot holds the whole game and play state (the day clock, the question pending, IT and
// the rest with it) and the random generator, so putting one back is the moment before its
// command was typed, exactly. The ring keeps the newest kUndoDepth snapshots for the program
// run; a new game, a carry-on and a successful RESTORE forget them, so UNDO goes back to any of
// them at most.
// Nothing here is written to the save file.
#pragma once

#include <cstddef>

#include "core/state.h"
#include "platform/system.h"

namespace kob::save {

inline constexpr std::size_t kUndoDepth = 100;

struct Snapshot {
  GameState game;
  PlayState play;
  sys::RandomGenerator generator;
  PString<255> command;  // the command about to be typed, once it has been: what UNDO names
};

// The state now, with an empty command.
Snapshot TakeSnapshot();
// Puts the state of `snapshot` in force: game, play and the random generator.
void PutBack(const Snapshot& snapshot);

// Keeps `snapshot` as the newest; the oldest goes once there are kUndoDepth.
void Remember(const Snapshot& snapshot);
// How many commands can be taken back.
std::size_t TurnsToTakeBack();
// Whether commands older than the ring's depth were let go since it was last forgotten: with
// none left to take back, UNDO has then reached its depth rather than the start of the game.
bool OlderTurnsLetGo();
// The newest snapshot, taken out of the ring; false when there is none.
bool TakeBackNewest(Snapshot& snapshot);
// Forgets every snapshot: a new game, a RESTORE.
void ForgetTurns();

}  // namespace kob::save
