// A fresh program for every test: new state structs and the platform services back at their
// start, so that no test leaks into the next.
#pragma once

#include "platform/system.h"
#include "world/state.h"

namespace kob::testing {

inline void FreshProgram() {
  sys::ResetForTests();
  game = GameState{};
  play = PlayState{};
  run = RunState{};
  loaded = LoadedTables{};
}

}  // namespace kob::testing
