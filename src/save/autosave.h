// The autosave: the game kept at every prompt, so that closing the window loses nothing.
//
// Each running game keeps itself in a file of its own, in the directory where SAVE writes by
// default, and holds that file for as long as the game runs (platform/held_file.h). The file is
// kob-autosave.dat, or, when another game holds that one or something that is not one of the
// game's own files has the name, the first of kob-autosave-2.dat to kob-autosave-9.dat that is
// free. A file that nobody holds was left behind by a game whose window closed, and the next
// start offers it back. The game writes, replaces and deletes no other file: not through a
// link, not a directory or a pipe, not another user's file or another game's.
//
// What the file holds is what SAVE writes, as the game stood at its last prompt, UNDO's work
// included. It goes only when the game has truly ended (QUIT, the win, or an answer other than
// U at the play-again question after a death); until then a closed window loses nothing.
// When the file cannot be written, the player is told once why, and once more when it can.
#pragma once

#include <string>
#include <string_view>

#include "save/save_file.h"

namespace kob::save {

// The autosave's names are lower case: a name typed at the file-name prompt is upper-cased,
// and one that is typed as an autosave's name is refused, so no SAVE lands on an autosave.
inline constexpr std::string_view kAutosaveName = "kob-autosave.dat";
inline constexpr int kAutosaveNames = 9;

// The name of the n-th autosave, 1 to kAutosaveNames: kob-autosave.dat, kob-autosave-2.dat...
std::string AutosaveName(int n);

// Whether a file name typed for SAVE or RESTORE would land on an autosave: its own name is
// one of the autosave's in any mix of capitals, or it is (through links too) the same file as
// an autosave in the current directory.
bool LandsOnAutosave(const std::string& name);

// Whether a game left unfinished is waiting to be carried on: the first autosave that is the
// game's own, held by nobody and whole. It is held from here on (no other game is offered it),
// and a new game, if the player wants one, keeps itself there. False while run.Autosave is
// off: a script never meets it.
bool AutosaveWaiting();

// Puts the game that AutosaveWaiting found in force with every check of RESTORE, its record of
// what was met with it: only kRestored changes anything.
Verdict ReadAutosave();

// At every prompt: writes the game as it stands into this game's autosave, taking a name
// first if it has none; a game unchanged since the last write is not written again. Tells the
// player once when the autosave cannot be kept, and why; and once when it can again. Nothing
// while run.Autosave is off.
void KeepAutosave();

// The game has truly ended: its autosave goes (one that cannot be deleted is emptied of its
// game, so that it is never offered), and the name is let go. Nothing while run.Autosave is off.
void DropAutosave();

// Lets go of the autosave and leaves it as it is, as the end of the program does: for tests
// that start the program afresh in the same process.
void LetGoOfAutosave();

}  // namespace kob::save
