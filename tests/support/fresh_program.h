// A fresh program for every test: new state structs and the platform services back at their
// start, so that no test leaks into the next.
#pragma once

#include "core/state.h"
#include "platform/console.h"
#include "platform/system.h"
#include "save/autosave.h"
#include "save/undo_ring.h"
#include "world/new_game.h"

namespace kob::testing {

inline void FreshProgram() {
  sys::ResetForTests();
  save::ForgetTurns();
  save::LetGoOfAutosave();  // as the end of a program does
  game = GameState{};
  play = PlayState{};
  run = RunState{};
  loaded = LoadedTables{};
}

// A fresh program in the middle of a new game: the player in room 42 after the intro, the
// text window of play (screen rows 2 to 25) with the cursor on its bottom row.
inline void FreshGameInPlay(Byte wrapColumn = 70) {
  FreshProgram();
  world::NewGameWorld();
  world::ResetGameVariables();
  run.WrapColumn = wrapColumn;
  con::Window(1, 2, 80, 25);
  con::GotoXY(1, 24);
}

}  // namespace kob::testing
