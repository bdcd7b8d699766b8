// Whether the game's own save of the world as it stands is one that its RESTORE takes back. A
// game that writes a file and then refuses it as damaged has lost the player's position, so
// the soak, the fuzz targets and the save tests ask after every turn.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "save/save_file.h"
#include "core/state.h"

namespace kob::testing {

// Empty when the save of the game restores to the same game; else what went wrong. The file
// is written to the current directory and removed again; the game itself is left alone.
inline std::string SaveRefusal() {
  static constexpr char kName[] = "ROUNDTRIP.DAT";
  const std::vector<std::string> lines = save::SaveFileLines(game);
  {
    std::ofstream out(kName, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
  }
  sys::TextFile file;
  if (file.OpenRead(kName, save::kLargestSaveFile) != sys::dos::kOk) {
    return "the game's own save could not be read back\n";
  }
  GameState restored = game;
  const save::Verdict verdict = save::ReadSaveFile(file, restored);
  file.Close();
  std::remove(kName);
  if (verdict != save::Verdict::kRestored) {
    return "RESTORE refuses the game's own save of this world as " +
           std::string(verdict == save::Verdict::kDamaged ? "damaged" : "no save file") + "\n";
  }
  if (save::SaveFileLines(restored) != lines) return "the game's own save restores another game\n";
  return {};
}

}  // namespace kob::testing
