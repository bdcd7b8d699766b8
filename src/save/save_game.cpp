// SAVE: the position to a file, never at the cost of the previous save.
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
#include "text/ask_yes_no.h"
#include "text/printer.h"

namespace kob::save {
namespace {

constexpr std::uint64_t kLeastFreeSpace = 1024;

// Writes every line; the first failure stops the writing, and the file layer then drops the
// half-written temporary file. Returns the error number (0: the file is in its place).
int WriteWholeFile(sys::TextFile& file) {
  for (const std::string& line : GameAndRecordLines()) {
    if (int error = file.WriteLine(line)) {
      file.Discard();
      return error;
    }
  }
  return file.Close();
}

void WritePosition() {
  const std::optional<std::string> asked = AskFileName();
  if (!asked) return;
  const std::string& name = *asked;
  sys::TextFile file;
  int error = file.Create(name);
  ReportFileError(error);
  if (error != sys::dos::kOk) return;
  // A disk that cannot tell its free space counts as full.
  if (sys::FreeSpace(name) < kLeastFreeSpace) {
    text::PrintLine(msg::DiskSpaceLow);
    file.Discard();
    text::PrintLine(msg::FilingFailed);
    return;
  }
  error = WriteWholeFile(file);
  ReportFileError(error);
  if (error != sys::dos::kOk) return;
  run.SaveFileName = name;
  text::PrintLine(msg::FilingDone);
}

}  // namespace

void SaveGame() {
  if (text::AskYesNo("Are you sure you want to save your position to disk?") == "Y") {
    WritePosition();
  }
  play.Handled = 1;
}

}  // namespace kob::save
