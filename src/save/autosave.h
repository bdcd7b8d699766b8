// The autosave: the game kept after every turn, so that closing the window loses nothing.
#pragma once

#include <string_view>

#include "save/save_file.h"

namespace kob::save {

// The autosave lives in the directory where SAVE writes by default, under a lower-case name:
// a name typed at the file-name prompt is upper-cased, so no SAVE can land on it, and it can
// never land on KOB.DAT or any file the player named.
inline constexpr std::string_view kAutosaveName = "kob-autosave.dat";

// Whether an autosave is waiting from a game that was left unfinished. False while
// run.Autosave is off: a script never meets it.
bool AutosaveWaiting();

// Writes the game state in the save file's own format, whole beside the old autosave and then
// in its place, synced to the disk; a failure is kept quiet (the next turn tries again) and
// leaves the last autosave as it was. Nothing while run.Autosave is off.
void KeepAutosave();

// Removes the autosave once its game has ended. Nothing while run.Autosave is off.
void DropAutosave();

// Reads the autosave into the game state with every check of RESTORE: only kRestored changes
// anything.
Verdict ReadAutosave();

}  // namespace kob::save
