// The screen's rows as lines of plain text, finished as the cursor leaves them.
#include "platform/plain/text_lines.h"

#include <algorithm>
#include <utility>

#include "platform/cp437.h"

namespace kob::con {
namespace {

constexpr int kStatusRow = 1;
constexpr std::uint8_t kBell = 7, kBackspace = 8, kLineFeed = 10, kCarriageReturn = 13;

// The status line is drawn in a window of its own: screen row 1 and nothing else.
bool IsStatusWindow(const Screen& screen) {
  return screen.WindowTop() == kStatusRow && screen.WindowBottom() == kStatusRow;
}

// The bytes of screen row `y`, columns 1 to `lastColumn`: read straight from the row, which
// the screen keeps in one piece, since every line that goes out reads its row again.
std::string RowBytes(const Screen& screen, int y, int lastColumn = kScreenWidth) {
  std::string row(static_cast<std::size_t>(std::max(lastColumn, 0)), ' ');
  const Cell* cells = &screen.At(1, y);
  for (std::size_t x = 0; x < row.size(); ++x) row[x] = static_cast<char>(cells[x].byte);
  return row;
}

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// Bytes that move the cursor instead of showing a glyph.
bool IsGlyph(std::uint8_t byte) {
  return byte != kBell && byte != kBackspace && byte != kLineFeed && byte != kCarriageReturn;
}

}  // namespace

TextLines::TextLines(Sink sink) : sink_(std::move(sink)) {}

void TextLines::Writing(const Screen& before, std::string_view bytes) {
  writingStatus_ = IsStatusWindow(before);
  if (writingStatus_) {
    statusDrawn_ = true;
    return;
  }
  ShowStatus(before);
  if (before.CursorScreenY() != row_) {
    if (row_ != 0) LeaveRow(before, false);
    row_ = before.CursorScreenY();
  }
  lastGlyph_ = std::string_view::npos;
  for (std::size_t index = bytes.size(); index > 0; --index) {
    if (IsGlyph(static_cast<std::uint8_t>(bytes[index - 1]))) {
      lastGlyph_ = index - 1;
      break;
    }
  }
  touched_ = touched_ || lastGlyph_ != std::string_view::npos;
  leftRow_ = false;
}

// A line end or the wrap at the window's edge finishes the row; the row the cursor moves on
// to is touched if a glyph of this write comes after the byte that leaves.
void TextLines::LeavingRow(const Screen& screen, std::size_t index, std::uint8_t byte) {
  if (writingStatus_) return;
  std::string text = RowBytes(screen, screen.CursorScreenY());
  if (byte != kLineFeed) text[screen.CursorScreenX() - 1] = static_cast<char>(byte);
  FinishRow(text, true);
  touched_ = lastGlyph_ != std::string_view::npos && lastGlyph_ > index;
  leftRow_ = true;
}

void TextLines::Written(const Screen& after) {
  if (!writingStatus_ && leftRow_) row_ = after.CursorScreenY();
}

void TextLines::LeaveRow(const Screen& screen, bool lineEnd) {
  FinishRow(RowBytes(screen, row_), lineEnd);
}

// A row that the cursor leaves goes out as a line, but for what went out of it before. A row
// left without a line end counts only if something was written on it.
void TextLines::FinishRow(const std::string& row, bool lineEnd) {
  std::string text = WithoutTrailingBlanks(row);
  std::string rest = text;
  if (StartsWith(shown_, text)) {
    rest.clear();
  } else if (StartsWith(text, shown_)) {
    rest = text.substr(shown_.size());
  }
  bool wanted = lineEnd || touched_;
  if (wanted && !(answered_ && rest.empty())) Send(rest, true);
  touched_ = false;
  answered_ = false;
  shown_.clear();
}

void TextLines::ShowStatus(const Screen& screen) {
  if (!statusDrawn_) return;
  statusDrawn_ = false;
  std::string status = WithoutTrailingBlanks(RowBytes(screen, kStatusRow));
  if (status == status_) return;
  status_ = status;
  Send(status, true);
}

void TextLines::ShowUnfinished(const Screen& screen) {
  ShowStatus(screen);
  if (screen.CursorScreenY() != row_) {
    if (row_ != 0) LeaveRow(screen, false);
    row_ = screen.CursorScreenY();
  }
  std::string upToCursor = RowBytes(screen, row_, screen.CursorScreenX() - 1);
  if (!StartsWith(upToCursor, shown_)) return;
  Send(upToCursor.substr(shown_.size()), false);
  shown_ = upToCursor;
}

void TextLines::Answered(std::string_view typedBytes) {
  shown_ += typedBytes;
  answered_ = true;
}

void TextLines::Finish(const Screen& screen) {
  ShowStatus(screen);
  if (row_ != 0) LeaveRow(screen, false);
}

void TextLines::Send(std::string_view cp437, bool lineEnd) {
  std::string text = Cp437ToUtf8(cp437);
  if (lineEnd) text += '\n';
  if (!text.empty()) sink_(text);
}

}  // namespace kob::con
