// The autosave: the game kept after every turn, so that closing the window loses nothing.
#include "save/autosave.h"

#include <string>

#include "core/state.h"
#include "platform/files.h"
#include "save/met_lines.h"

namespace kob::save {
namespace {

std::string AutosaveName() {
  return std::string(kAutosaveName);
}

}  // namespace

bool AutosaveWaiting() {
  if (!run.Autosave) return false;
  sys::TextFile file;
  const bool opened = file.OpenRead(AutosaveName(), kLargestSaveFile) == sys::dos::kOk;
  file.Close();
  return opened;
}

void KeepAutosave() {
  if (!run.Autosave) return;
  sys::TextFile file;
  if (file.Create(AutosaveName()) != sys::dos::kOk) return;
  for (const std::string& line : GameAndRecordLines()) {
    if (file.WriteLine(line) != sys::dos::kOk) {
      file.Discard();
      return;
    }
  }
  file.Close();
}

void DropAutosave() {
  if (run.Autosave) sys::DeleteFile(AutosaveName());
}

Verdict ReadAutosave() {
  sys::TextFile file;
  if (file.OpenRead(AutosaveName(), kLargestSaveFile) != sys::dos::kOk) {
    return Verdict::kUnreadable;
  }
  Verdict verdict = ReadGameAndRecord(file);
  file.Close();
  return verdict;
}

}  // namespace kob::save
