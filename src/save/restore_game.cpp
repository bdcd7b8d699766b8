// RESTORE and LOAD: a position back from a file, and only from a whole, sound one.
#include <optional>
#include <string>

#include "core/state.h"
#include "kob/msg/save.h"
#include "platform/files.h"
#include "platform/system.h"
#include "save/ask_file_name.h"
#include "save/commands.h"
#include "save/met_lines.h"
#include "save/report_file_error.h"
#include "save/save_file.h"
#include "save/undo_ring.h"
#include "text/ask_yes_no.h"
#include "text/printer.h"

namespace kob::save {
namespace {

// The reply to a file that opened but cannot be restored; the game stays as it was.
void Refuse(Verdict verdict) {
  if (verdict == Verdict::kUnreadable) return ReportFileError(sys::dos::kReadError);
  text::PrintLine(verdict == Verdict::kNotASaveFile ? msg::NotASaveFile : msg::SaveFileDamaged);
  text::PrintLine(msg::FilingFailed);
}

bool LoadPosition() {
  const std::optional<std::string> asked = AskFileName();
  if (!asked) return false;
  const std::string& name = *asked;
  sys::TextFile file;
  int error = file.OpenRead(name, kLargestSaveFile);
  ReportFileError(error);
  if (error != sys::dos::kOk) return false;
  Verdict verdict = ReadGameAndRecord(file);
  file.Close();
  if (verdict != Verdict::kRestored) {
    Refuse(verdict);
    return false;
  }
  play.StatusClear = true;
  run.SaveFileName = name;
  // UNDO goes back as far as the position restored, no further, and AGAIN has nothing to
  // repeat: the commands before belong to another game.
  ForgetTurns();
  play.LastCommand.Clear();
  text::PrintLine(msg::FilingDone);
  return true;
}

}  // namespace

bool RestoreGame() {
  bool restored = false;
  if (text::AskYesNo("Are you sure you want to load a position from disk?") == "Y") {
    restored = LoadPosition();
  }
  play.Handled = 1;
  return restored;
}

}  // namespace kob::save
