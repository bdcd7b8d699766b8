// What the player has met, kept after the 199 lines of a save file.
//
// Line 200 names the record, then one line per table of MetRecord, a character per entry:
// a digit for the rooms, the things and the obstacles, two hexadecimal digits for each room's
// exit bits. A record that is not whole is ignored, never a reason to refuse the game.
#include "save/met_lines.h"

#include <string_view>

#include "world/met.h"

namespace kob::save {
namespace {

constexpr std::string_view kRecordTag = "Met 1";
constexpr std::string_view kHex = "0123456789ABCDEF";

template <int First, int Last>
std::string Digits(const Table<Byte, First, Last>& table) {
  std::string line;
  for (int i = First; i <= Last; ++i) line += static_cast<char>('0' + table[i]);
  return line;
}

std::string HexPairs(const RoomTable& table) {
  std::string line;
  for (int i = 1; i <= kRoomCount; ++i) {
    line += kHex[table[i] >> 4];
    line += kHex[table[i] & 15];
  }
  return line;
}

// A line of digits no greater than `highest`, one per entry; false if it is anything else.
template <int First, int Last>
bool ReadDigits(std::string_view line, Byte highest, Table<Byte, First, Last>& into) {
  if (line.size() != static_cast<std::size_t>(Last - First + 1)) return false;
  for (int i = First; i <= Last; ++i) {
    const char c = line[static_cast<std::size_t>(i - First)];
    if (c < '0' || c > '0' + highest) return false;
    into[i] = static_cast<Byte>(c - '0');
  }
  return true;
}

bool ReadHexPairs(std::string_view line, RoomTable& into) {
  if (line.size() != 2 * kRoomCount) return false;
  for (int i = 1; i <= kRoomCount; ++i) {
    const std::size_t high = kHex.find(line[2 * static_cast<std::size_t>(i - 1)]);
    const std::size_t low = kHex.find(line[2 * static_cast<std::size_t>(i - 1) + 1]);
    if (high == std::string_view::npos || low == std::string_view::npos) return false;
    into[i] = static_cast<Byte>(high * 16 + low);
  }
  return true;
}

// The next line, or nothing once the file has ended or failed.
bool NextLine(sys::TextFile& file, std::string& line) {
  if (file.AtEnd()) return false;
  line = file.ReadLine(255);
  return sys::IoResult() == sys::dos::kOk;
}

}  // namespace

std::vector<std::string> MetRecordLines(const MetRecord& met) {
  return {std::string(kRecordTag),  Digits(met.RoomVisited), HexPairs(met.ExitsSeen),
          HexPairs(met.ExitsTaken), Digits(met.ObjectMet),   Digits(met.Sights)};
}

bool ReadMetRecord(sys::TextFile& file, MetRecord& met) {
  MetRecord incoming;
  std::string tag, rooms, seen, taken, objects, sights;
  const bool whole = NextLine(file, tag) && tag == kRecordTag && NextLine(file, rooms) &&
                     NextLine(file, seen) && NextLine(file, taken) && NextLine(file, objects) &&
                     NextLine(file, sights);
  if (!whole || !ReadDigits(rooms, kVisitedLit, incoming.RoomVisited) ||
      !ReadHexPairs(seen, incoming.ExitsSeen) || !ReadHexPairs(taken, incoming.ExitsTaken) ||
      !ReadDigits(objects, 1, incoming.ObjectMet) || !ReadDigits(sights, 1, incoming.Sights)) {
    return false;
  }
  met = incoming;
  return true;
}

std::vector<std::string> GameAndRecordLines() {
  std::vector<std::string> lines = SaveFileLines(game);
  for (std::string& line : MetRecordLines(play.Met)) lines.push_back(std::move(line));
  return lines;
}

Verdict ReadGameAndRecord(sys::TextFile& file) {
  const Verdict verdict = ReadSaveFile(file, game);
  if (verdict != Verdict::kRestored) return verdict;
  // The file's record, or for a file without one what was met already; either way with all
  // that the restored game itself shows.
  ReadMetRecord(file, play.Met);
  world::AddWhatTheStateShows();
  return verdict;
}

}  // namespace kob::save
