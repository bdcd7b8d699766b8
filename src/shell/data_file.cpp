// Loading KOB.000: every record is unscrambled as it is read; any failure ends the program.
#include "shell/data_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/state.h"
#include "kob/msg/startup.h"
#include "platform/console.h"
#include "platform/data_places.h"
#include "platform/files.h"
#include "platform/system.h"
#include "text/printer.h"
#include "text/scramble.h"

namespace kob::shell {
namespace {

constexpr const char* kDataFileName = "KOB.000";

std::string DirectoryOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

// "/a, /b and /c".
std::string PlacesInWords(const std::vector<std::string>& places) {
  std::string words;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0) words += i + 1 == places.size() ? " and " : ", ";
    words += places[i];
  }
  return words;
}

// Reads the rest of the current line into `record` (cut to its capacity, as the record
// holds no more), skips the line end, and unscrambles it.
template <std::size_t N>
void ReadDataLine(sys::TextFile& file, PString<N>& record) {
  CheckDataRead();
  record = file.ReadLine(N);
  record = ReverseShiftUp(record);
}

template <typename T, int First, int Last>
void ReadRecords(sys::TextFile& file, Table<T, First, Last>& records) {
  for (T& record : records) ReadDataLine(file, record);
}

}  // namespace

void CheckDataRead() {
  if (sys::IoResult() == sys::dos::kOk) return;
  text::PrintText(msg::DataFileReadError);
  // The directory goes straight to the screen: the printer would take characters such as
  // "$" or "~" in a directory name for packed-text codes.
  con::Write(run.SaveFileName);
  con::SetCursorShape(con::CursorShape::kNormal);
  sys::Exit(1);
}

void LoadDataFile() {
  // The error names the directory of the file that failed, or every place searched.
  const std::vector<std::string> places = sys::DataFilePlaces();
  const std::optional<std::string> found = sys::FindDataFile(kDataFileName, places);
  run.SaveFileName = found ? DirectoryOf(*found) : PlacesInWords(places);
  // The file layer takes names as the game's bytes, so a file in the current directory is
  // opened by its bare name, whatever letters the directory's own name holds.
  const bool inCurrentDirectory =
      !found || std::filesystem::path(DirectoryOf(*found)) ==
                    std::filesystem::path(sys::CurrentDirectory()).lexically_normal();
  sys::TextFile file;
  file.OpenRead(inCurrentDirectory ? std::string(kDataFileName) : *found);
  CheckDataRead();
  file.ReadChar();  // the leading character carries nothing
  CheckDataRead();
  ReadRecords(file, loaded.IntroText);
  ReadRecords(file, loaded.MavisRemarks);
  ReadRecords(file, loaded.ErnieRemarks);
  ReadRecords(file, loaded.PirateRemarks);
  ReadRecords(file, loaded.Room25Remarks);
  ReadRecords(file, loaded.Room49Remarks);
  ReadRecords(file, loaded.AlanRemarks);
  for (auto& roomLines : loaded.RoomText) ReadRecords(file, roomLines);
  ReadRecords(file, loaded.ObjectDescription);
  CheckDataRead();  // the last record too: a file that fails there is no better
  file.Close();
  // The save file lives in the current directory of the current drive.
  run.SaveFileName = sys::DrivePrefix(run.SaveFileName.Str()) + "KOB.DAT";
}

}  // namespace kob::shell
