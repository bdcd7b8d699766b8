// Whether a state read from a save file is one that a game could be in.
#pragma once

#include "core/state.h"

namespace kob::save {

// Every saved room, route step, object place, exit and clock names something that the game
// has; every object is in one place only (with the player, in a room, in a hiding place,
// or nowhere); every puzzle slot holds nothing or that puzzle's points, so the score is one
// a game can reach. Puzzle stages and flags are not checked: no table is indexed by them,
// and every value of theirs is handled by the rules that read them.
bool CouldBeAGame(const GameState& state);

}  // namespace kob::save
