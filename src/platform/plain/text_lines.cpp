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

// The bytes of screen row `y`, columns 1 to `lastColumn`, into `row` (whose storage is used
// again from line to line): read straight from the row, which the screen keeps in one piece,
// since every line that goes out reads its row again.
void ReadRow(const Screen& screen, int y, int lastColumn, std::string& row) {
  row.resize(static_cast<std::size_t>(std::max(lastColumn, 0)));
  const Cell* cells = &screen.At(1, y);
  for (std::size_t x = 0; x < row.size(); ++x) row[x] = static_cast<char>(cells[x].byte);
}

// The same without the blanks at the row's end, which are not read at all.
void ReadRowText(const Screen& screen, int y, std::string& row) {
  const Cell* cells = &screen.At(1, y);
  int length = kScreenWidth;
  while (length > 0 && cells[length - 1].byte == ' ') --length;
  ReadRow(screen, y, length, row);
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// Bytes that move the cursor instead of showing a glyph.
bool IsGlyph(std::uint8_t byte) {
  return byte != kBell && byte != kBackspace && byte != kLineFeed && byte != kCarriageReturn;
}

}  // namespace

TextLines::TextLines(Sink sink, bool readsPictures)
    : sink_(std::move(sink)), readsPictures_(readsPictures) {}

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
  ReadRowText(screen, screen.CursorScreenY(), rowBytes_);
  if (byte != kLineFeed) {
    // The glyph that wraps is not in its cell yet.
    const auto x = static_cast<std::size_t>(screen.CursorScreenX());
    if (rowBytes_.size() < x) rowBytes_.resize(x, ' ');
    rowBytes_[x - 1] = static_cast<char>(byte);
  }
  FinishRow(rowBytes_, true);
  touched_ = lastGlyph_ != std::string_view::npos && lastGlyph_ > index;
  leftRow_ = true;
}

void TextLines::Written(const Screen& after) {
  if (!writingStatus_ && leftRow_) row_ = after.CursorScreenY();
}

void TextLines::LeaveRow(const Screen& screen, bool lineEnd) {
  ReadRowText(screen, row_, rowBytes_);
  FinishRow(rowBytes_, lineEnd);
}

// A row that the cursor leaves goes out as a line, but for what went out of it before. A row
// left without a line end counts only if something was written on it.
void TextLines::FinishRow(std::string_view row, bool lineEnd) {
  std::string_view text = WithoutTrailingBlanks(row);
  std::string_view rest = text;
  if (StartsWith(shown_, text)) {
    rest = {};
  } else if (StartsWith(text, shown_)) {
    rest = text.substr(shown_.size());
  }
  bool wanted = (lineEnd || touched_) && (readsPictures_ || !picture_);
  if (wanted && !(answered_ && rest.empty())) Send(rest, true);
  touched_ = false;
  answered_ = false;
  shown_.clear();
}

// The row in hand is finished first, so that the words follow what the screen showed; it
// counts as shown, so that a later look at it (before a key is read) adds only what is new.
void TextLines::Aside(const Screen& screen, std::string_view text) {
  ShowStatus(screen);
  if (row_ != 0) {
    LeaveRow(screen, false);
    ReadRowText(screen, row_, rowBytes_);
    shown_ = rowBytes_;
  }
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    Send(text.substr(start, end - start), true);
    start = end + 1;
  }
}

// The row in hand belongs to what came before: it is finished as such.
void TextLines::Picture(const Screen& screen, bool drawing) {
  if (row_ != 0) LeaveRow(screen, false);
  picture_ = drawing;
}

void TextLines::ShowStatus(const Screen& screen) {
  if (!statusDrawn_) return;
  statusDrawn_ = false;
  ReadRowText(screen, kStatusRow, rowBytes_);
  std::string_view status = rowBytes_;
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
  ReadRow(screen, row_, screen.CursorScreenX() - 1, rowBytes_);
  std::string_view upToCursor = rowBytes_;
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
  utf8_.clear();
  AppendCp437AsUtf8(utf8_, cp437);
  if (lineEnd) utf8_ += '\n';
  if (!utf8_.empty()) sink_(utf8_);
}

}  // namespace kob::con
