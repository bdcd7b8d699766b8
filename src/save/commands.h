// SAVE and RESTORE (also LOAD): the position to a file and back.
#pragma once

namespace kob::save {

// SAVE: asks, takes a file name and writes the game state. The file is written whole beside
// the old one and only then takes its place, so a save that fails leaves the previous file
// as it was, and a save reported done is on the disk. Reads the game state; sets
// run.SaveFileName after success, and Handled.
void SaveGame();

// RESTORE or LOAD: asks, takes a file name, reads and checks the whole file, and only then
// puts its state in force. Nothing is described; the status line is cleared and redrawn at
// the end of the turn. What the file does not hold (IT, GuardAlerted, ThiefTimer, ...)
// keeps its value; UNDO and AGAIN start afresh. Writes the game state, play.Met,
// play.StatusClear, play.LastCommand, run.SaveFileName and Handled. Returns whether a
// position was put in force.
bool RestoreGame();

}  // namespace kob::save
