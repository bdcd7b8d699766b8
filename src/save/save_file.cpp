// The save file: the game state as 199 lines of text, written and read in one fixed order.
#include "save/save_file.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/system.h"
#include "save/plausible_state.h"
#include "save/save_layout.h"
#include "text/scramble.h"
#include "world/map.h"

namespace kob::save {
namespace {

// Lines 4 to 38 show a byte of 128 or more as a negative number, so 255 is -1.
std::string Signed(Byte value) {
  return std::to_string(static_cast<int>(static_cast<std::int8_t>(value)));
}

std::string Unsigned(Byte value) {
  return std::to_string(static_cast<int>(value));
}

// A number line: blanks, a sign if any, and decimal digits that make a 16-bit integer,
// followed by nothing or by a blank and whatever the line holds after it. Only the low
// eight bits count, so -1 reads as 255 and 300 as 44.
std::optional<Byte> ParseNumber(std::string_view line) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string_view::npos) return std::nullopt;
  bool negative = line[i] == '-';
  if (line[i] == '-' || line[i] == '+') ++i;
  const std::size_t firstDigit = i;
  long value = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    value = value * 10 + (line[i] - '0');
    if (value > 32768) return std::nullopt;  // beyond any 16-bit integer
  }
  if (i == firstDigit || (i < line.size() && line[i] != ' ' && line[i] != '\t')) {
    return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 32767) return std::nullopt;
  return static_cast<Byte>(value & 0xFF);
}

// The lines of a save file one after another; the first line that is missing, unreadable or
// not what its place needs marks the file as damaged, and the rest reads as nothing.
class LineReader {
 public:
  explicit LineReader(sys::TextFile& file) : file_(file) {}

  bool Damaged() const { return damaged_; }
  bool Unreadable() const { return unreadable_; }
  void Require(bool holds) { damaged_ = damaged_ || !holds; }

  std::string Line(std::size_t capacity = 255) {
    if (damaged_ || file_.AtEnd()) {
      damaged_ = true;  // the file ends before line 199
      return {};
    }
    std::string line = file_.ReadLine(capacity);
    if (sys::IoResult() != sys::dos::kOk) damaged_ = unreadable_ = true;
    return line;
  }

  void Number(Byte& into) {
    std::optional<Byte> value = ParseNumber(Line());
    Require(value.has_value());
    into = value.value_or(0);
  }

  // A scrambled text line; no text of the game holds a control code.
  template <std::size_t Capacity>
  void Text(PString<Capacity>& into) {
    std::string text = ReverseShiftDown(Line(Capacity));
    for (char c : text) Require(static_cast<unsigned char>(c) >= 32);
    into = PString<Capacity>(text);  // a fresh string, with nothing left of the old one
  }

 private:
  sys::TextFile& file_;
  bool damaged_ = false;
  bool unreadable_ = false;
};

void AddNumbers(std::vector<std::string>& lines, const GameState& state, const auto& fields) {
  for (ByteField field : fields) lines.push_back(Signed(state.*field));
}

// Lines 4 to 190, as SaveFileLines writes them.
void ReadBody(LineReader& in, GameState& state) {
  for (ByteField field : kLines4To12) in.Number(state.*field);
  in.Text(state.PostmanName);
  for (ByteField field : kLines14To38) in.Number(state.*field);
  std::string verbLine = in.Line();
  in.Require(verbLine.starts_with(kVerbLine));  // a line lost or gained above shows here
  state.TrollGone =
      verbLine.size() > kVerbLine.size() && verbLine[kVerbLine.size()] == kTrollGoneMark;
  in.Text(state.DoorWord);
  for (int object = 1; object <= kObjectCount; ++object) {
    if (object <= kScoredObjects) in.Number(state.PuzzleScore[object]);
    in.Number(state.ObjectRoom[object]);
    in.Number(state.ObjectHeld[object]);
  }
  for (const ChangingExit& exit : ChangingExits) in.Number((state.*exit.table)[exit.room]);
  for (int step = kFirstSavedRouteStep; step <= kLastSavedRouteStep; ++step) {
    in.Number(state.PostmanRoute[step]);
  }
  in.Text(state.SafeText);
}

}  // namespace

std::vector<std::string> SaveFileLines(const GameState& state) {
  std::vector<std::string> lines{std::string(kTitleLine), "", std::string(kWarningLine)};
  AddNumbers(lines, state, kLines4To12);
  lines.push_back(ReverseShiftUp(state.PostmanName));
  AddNumbers(lines, state, kLines14To38);
  std::string verbLine(kVerbLine);
  if (state.TrollGone != 0) verbLine += kTrollGoneMark;
  lines.push_back(verbLine);
  lines.push_back(ReverseShiftUp(state.DoorWord));
  for (int object = 1; object <= kObjectCount; ++object) {
    if (object <= kScoredObjects) lines.push_back(Unsigned(state.PuzzleScore[object]));
    lines.push_back(Unsigned(state.ObjectRoom[object]));
    lines.push_back(Unsigned(state.ObjectHeld[object]));
  }
  for (const ChangingExit& exit : ChangingExits) {
    lines.push_back(Unsigned((state.*exit.table)[exit.room]));
  }
  for (int step = kFirstSavedRouteStep; step <= kLastSavedRouteStep; ++step) {
    lines.push_back(Unsigned(state.PostmanRoute[step]));
  }
  lines.push_back(ReverseShiftUp(state.SafeText));
  lines.insert(lines.end(), kEmptyLines, "");
  lines.push_back(ReverseShiftUp(state.BalloonText));
  return lines;
}

Verdict ReadSaveFile(sys::TextFile& file, GameState& state) {
  if (file.Cut()) return Verdict::kNotASaveFile;
  LineReader in(file);
  std::string title = in.Line();
  if (title.size() < 4 || title.substr(1, 3) != kTitleLetters) {
    return in.Unreadable() ? Verdict::kUnreadable : Verdict::kNotASaveFile;
  }
  in.Line();  // empty
  in.Line();  // the warning
  GameState incoming = state;
  ReadBody(in, incoming);
  for (int line = 1; line <= kEmptyLines; ++line) in.Line();
  in.Text(incoming.BalloonText);
  if (in.Unreadable()) return Verdict::kUnreadable;
  if (in.Damaged() || !CouldBeAGame(incoming)) return Verdict::kDamaged;
  state = incoming;
  return Verdict::kRestored;
}

}  // namespace kob::save
