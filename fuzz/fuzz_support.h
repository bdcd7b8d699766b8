// What the fuzz targets share: a scratch directory of their own, the game's data loaded once,
// a fresh game in room 42, and a loud stop when a rule of the world breaks.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "platform/console.h"
#include "platform/system.h"
#include "shell/data_file.h"
#include "support/save_round_trip.h"
#include "support/soak_player.h"
#include "support/world_invariants.h"
#include "world/new_game.h"

namespace kob::fuzz {

// A directory of this process's own (in memory where the system has one), made current, with
// a copy of the real KOB.000 in it: every file the game reads or writes stays in there.
inline void EnterScratchDirectory() {
  const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string pattern = std::string(base) + "/kob-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
  std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000", "KOB.000");
}

// Writes a file of the scratch directory, byte for byte.
inline void Put(const char* name, const std::uint8_t* data, std::size_t size) {
  std::ofstream(name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The console that answers every question, installed for the whole run.
inline testing::SoakConsole& Console() {
  static testing::SoakConsole console;
  return console;
}

// The real KOB.000 read into `loaded`, once.
inline void LoadRealDataOnce() {
  static bool done = false;
  if (done) return;
  Console();
  shell::LoadDataFile();
  run.DataLoaded = true;
  done = true;
}

// A new game with the player in room 42, as after the intro; the loaded tables stay.
inline void FreshGameInPlay() {
  sys::ResetForTests();
  game = GameState{};
  play = PlayState{};
  world::NewGameWorld();
  world::ResetGameVariables();
  game.PreviousRoom = 42;
  run.WrapColumn = 70;
  run.LineCount = 0;
  con::Window(1, 2, con::kScreenWidth, con::kScreenHeight);
  con::GotoXY(1, con::kScreenHeight - 1);
  Console().ClearTranscript();
}

// Stops the run with the broken rules, so that libFuzzer keeps the input that broke them.
inline void Require(const std::string& faults, const char* after) {
  if (faults.empty()) return;
  std::fprintf(stderr, "after %s:\n%s", after, faults.c_str());
  std::abort();
}

// Plays one whole turn with `command` and checks the world afterwards.
inline void PlayCheckedTurn(std::string_view command) {
  Console().Next(command);
  Console().ClearTranscript();
  shell::PlayOneTurn();
  Require(testing::WorldFaults(), "a turn");
  if (play.Handled != 0 || shell::GameHasEnded())
    Require(testing::StatusLineFault(Console()), "a turn");
  Require(testing::SaveRefusal(), "a turn");
}

}  // namespace kob::fuzz

namespace kob::fuzz {

// The lines of a file as the game's text files read them: the file ends at byte 26, a line
// ends at CR (an LF after it is skipped) or at a lone LF, and a line is cut to `capacity`.
inline std::vector<std::string> TextLines(std::string_view bytes, std::size_t capacity = 255) {
  bytes = bytes.substr(0, bytes.find(static_cast<char>(26)));
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    std::size_t end = bytes.find_first_of("\r\n");
    std::string_view line = bytes.substr(0, end);
    lines.emplace_back(line.substr(0, capacity));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  return lines;
}

}  // namespace kob::fuzz
