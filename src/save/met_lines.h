// What the player has met, kept after the 199 lines of a save file: a build that knows
// nothing of it stops reading at line 199, and a file without it is still a whole save.
#pragma once

#include <string>
#include <vector>

#include "core/state.h"
#include "platform/files.h"
#include "save/save_file.h"

namespace kob::save {

// The lines of the record, after the save file's own.
std::vector<std::string> MetRecordLines(const MetRecord& met);

// Reads the record that follows line 199; false (and `met` untouched) when the file ends
// there or what follows is not a whole record.
bool ReadMetRecord(sys::TextFile& file, MetRecord& met);

// The whole file as SAVE and the autosave write it: the game's 199 lines, then the record.
std::vector<std::string> GameAndRecordLines();

// Reads a whole save file into game and play.Met. Only kRestored changes anything. The
// record becomes the file's; a file without one (an older build's) keeps what was met
// already. Either way what the restored game shows is added.
Verdict ReadGameAndRecord(sys::TextFile& file);

}  // namespace kob::save
