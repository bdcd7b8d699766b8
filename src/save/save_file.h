// The save file: the game state as 199 lines of text, written and read in one fixed order.
#pragma once

#include <string>
#include <vector>

#include "core/state.h"
#include "platform/files.h"
#include "platform/system.h"

namespace kob::save {

// A save file is never longer than this; anything longer is not one (and is not read in).
inline constexpr std::size_t kLargestSaveFile = 64 * 1024;

// The 199 lines that hold `state`, without their line ends.
std::vector<std::string> SaveFileLines(const GameState& state);

enum class Verdict {
  kRestored,      // `state` now holds the file's game
  kNotASaveFile,  // the first line is not ours, or the file is far too long to be a save
  kDamaged,       // it starts as a save file but breaks off, or holds what no game could
  kUnreadable,    // the file layer failed while reading
};

// Reads a whole save file and checks it before anything changes: only for kRestored does
// `state` take the file's values. The variables that the file does not hold (most exits,
// most of the postman's route) keep theirs.
Verdict ReadSaveFile(sys::TextFile& file, GameState& state);

}  // namespace kob::save
