// Any bytes as KOB.000: every record is the scrambled line the file holds in its place (cut
// to the record's size, empty past the end of the file), and every room, object and remark
// then prints without a fault.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/system.h"
#include "shell/data_file.h"
#include "story/describe.h"
#include "text/printer.h"
#include "text/scramble.h"

using namespace kob;

namespace {

// Compares a table of records with the next lines of the file.
template <typename T, int First, int Last>
void Compare(const Table<T, First, Last>& records, const std::vector<std::string>& lines,
             std::size_t& next) {
  for (const T& record : records) {
    std::string line = next < lines.size() ? lines[next] : std::string();
    ++next;
    if (record.View() != ReverseShiftUp(line.substr(0, T::kCapacity))) {
      fuzz::Require("record " + std::to_string(next) + " is not its line\n", "KOB.000");
    }
  }
}

void CompareAll(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find(static_cast<char>(26)));
  if (!bytes.empty()) bytes.remove_prefix(1);  // the leading character
  const std::vector<std::string> lines = fuzz::TextLines(bytes);
  std::size_t next = 0;
  Compare(loaded.IntroText, lines, next);
  Compare(loaded.MavisRemarks, lines, next);
  Compare(loaded.ErnieRemarks, lines, next);
  Compare(loaded.PirateRemarks, lines, next);
  Compare(loaded.Room25Remarks, lines, next);
  Compare(loaded.Room49Remarks, lines, next);
  Compare(loaded.AlanRemarks, lines, next);
  for (const auto& room : loaded.RoomText) Compare(room, lines, next);
  Compare(loaded.ObjectDescription, lines, next);
}

// Most records of a short file are empty, and printing one takes a whole scroll of the screen:
// one empty record printed per input covers them all, and keeps the run several times faster.
bool printedAnEmptyRecord = false;

template <typename T, int First, int Last>
void PrintAll(const Table<T, First, Last>& records) {
  for (const T& record : records) {
    if (record.View().empty()) {
      if (printedAnEmptyRecord) continue;
      printedAnEmptyRecord = true;
    }
    run.LineCount = 0;
    text::PrintLine(record);
  }
}

// Whether every line that a room's description prints is empty (the safe's line of room 32
// comes from the game, so that room never is).
bool RoomIsEmpty(int room) {
  for (int line = 1; line <= 3; ++line) {
    if (!RoomLine(room, line).empty()) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDirectory();
  fuzz::Console();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put("KOB.000", data, size);
  loaded = LoadedTables{};
  fuzz::FreshGameInPlay();
  fuzz::Console().AnswerOnly();
  try {
    shell::LoadDataFile();
  } catch (const sys::ExitRequest& exit) {
    // A file that is there always reads; only a missing one ends the program.
    fuzz::Require("the data file was refused with exit code " + std::to_string(exit.code) + "\n",
                  "KOB.000");
  }
  CompareAll({reinterpret_cast<const char*>(data), size});
  printedAnEmptyRecord = false;
  PrintAll(loaded.IntroText);
  PrintAll(loaded.AlanRemarks);
  for (const auto& room : loaded.RoomText) PrintAll(room);
  PrintAll(loaded.ObjectDescription);
  bool describedAnEmptyRoom = false;
  for (int room = 1; room <= kRoomCount; ++room) {
    if (RoomIsEmpty(room)) {
      if (describedAnEmptyRoom) continue;
      describedAnEmptyRoom = true;
    }
    game.CurrentRoom = static_cast<Byte>(room);
    run.LineCount = 0;
    story::DescribeRoomBody();
  }
  return 0;
}
