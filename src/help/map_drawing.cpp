// Alan's map drawn: a page's rooms and lines as rows of code-page-437 characters.
//
// Each place of the grid is 11 columns wide, with 2 columns between places for the lines
// that run across; each row of places is a row of lines and two rows of title. A line along a
// row leaves a title at its first line; a line down a column leaves it in the middle.
#include "help/map_drawing.h"

#include <algorithm>

#include "help/map_words.h"
#include "kob/map_layout.h"

namespace kob::help {
namespace {

constexpr int kWidth = 11;       // the columns of a place, where its title stands
constexpr int kPitch = 13;       // from one place to the next, the gap included
constexpr int kFirstColumn = 3;  // the screen column where the first place starts
constexpr int kRowPitch = 3;     // a row of lines, then two of title
constexpr int kRowWidth = 79;    // the 80th column would move the cursor to the next row

// Code page 437.
constexpr char kLevel[] = {static_cast<char>(196), static_cast<char>(179)};   // ─ │
constexpr char kUpDown[] = {static_cast<char>(205), static_cast<char>(186)};  // ═ ║
constexpr char kInOut = static_cast<char>(250);                               // ·
constexpr char kWater = static_cast<char>(247);                               // ≈
constexpr char kArrowRight = 16, kArrowLeft = 17, kArrowUp = 30, kArrowDown = 31;

static_assert(kRowPitch * maplayout::kRows + 1 == kPictureRows, "the grid fills the picture");
static_assert(kFirstColumn + kPitch * (maplayout::kColumns - 1) + kWidth <= kRowWidth,
              "a line may leave the last place to the right");

char Stroke(WayLook look, bool down) {
  switch (look) {
    case WayLook::kLevel:
      return kLevel[down ? 1 : 0];
    case WayLook::kUpDown:
      return kUpDown[down ? 1 : 0];
    case WayLook::kInOut:
      return kInOut;
    case WayLook::kWater:
      break;
  }
  return kWater;
}

// Where a room's title stands in the picture: columns from 0, rows from 0.
struct Label {
  int left = 0;            // the place's first column
  int top = 0;             // the title's first row
  int lines = 1;           // 1 or 2
  int start = 0, end = 0;  // the first title line's first and last column
  int middle = 0;          // the column where lines up and down leave it
};

Label LabelOf(const MapRoom& room, const std::vector<std::string>& title) {
  Label label;
  label.left = kFirstColumn - 1 + kPitch * (room.column - 1);
  label.top = kRowPitch * (room.row - 1) + 1;
  label.lines = static_cast<int>(title.size());
  const int length = static_cast<int>(title.front().size());
  label.start = label.left + (kWidth - length) / 2;
  label.end = label.start + length - 1;
  label.middle = label.left + kWidth / 2;
  return label;
}

class Canvas {
 public:
  Canvas() : rows_(kPictureRows, std::string(kRowWidth, ' ')) {}
  void Put(int column, int row, char c) {
    if (row >= 0 && row < kPictureRows && column >= 0 && column < kRowWidth)
      rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = c;
  }
  void Write(int column, int row, const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) Put(column + static_cast<int>(i), row, s[i]);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows = rows_;
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
  }

 private:
  std::vector<std::string> rows_;
};

const MapRoom* Find(const MapPage& page, int room) {
  for (const MapRoom& r : page.rooms) {
    if (r.room == room) return &r;
  }
  return nullptr;
}

void DrawLine(Canvas& canvas, const Label& a, const Label& b, const MapLine& line, bool sameRow) {
  if (sameRow) {
    for (int x = a.end + 1; x < b.start; ++x) canvas.Put(x, a.top, Stroke(line.look, false));
    if (line.arrowAtA) canvas.Put(a.end + 1, a.top, kArrowLeft);
    if (line.arrowAtB) canvas.Put(b.start - 1, a.top, kArrowRight);
    return;
  }
  const int first = a.top + a.lines, last = b.top - 1;
  for (int y = first; y <= last; ++y) canvas.Put(a.middle, y, Stroke(line.look, true));
  if (line.arrowAtA) canvas.Put(a.middle, first, kArrowUp);
  if (line.arrowAtB) canvas.Put(a.middle, last, kArrowDown);
}

// A short line from the title to the edge of its place and one step beyond. A way taken to
// another page runs one step further, into the empty place beside (or the margin), where the
// number of that page ends it.
void DrawStub(Canvas& canvas, const Label& from, const MapStub& stub) {
  const int further = stub.page != 0 ? 1 : 0;
  int x0 = from.middle, x1 = from.middle, y0 = from.top, y1 = from.top;
  const bool down = stub.side == Side::kUp || stub.side == Side::kDown;
  switch (stub.side) {
    case Side::kUp:
      y0 = std::max(from.top - 1 - further, 0);
      y1 = from.top - 1;
      break;
    case Side::kDown:
      y0 = from.top + from.lines;
      y1 = std::min(from.top + 2 + further, kPictureRows - 1);
      break;
    case Side::kLeft:
      x0 = std::max(from.left - 1 - further, 0);
      x1 = from.start - 1;
      break;
    case Side::kRight:
      x0 = from.end + 1;
      x1 = std::min(from.left + kWidth + further, kRowWidth - 1);
      break;
  }
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) canvas.Put(x, y, Stroke(stub.look, down));
  }
  if (stub.page == 0) return;
  const char digit = static_cast<char>('0' + stub.page);
  if (stub.side == Side::kUp || stub.side == Side::kLeft) canvas.Put(x0, y0, digit);
  if (stub.side == Side::kDown || stub.side == Side::kRight) canvas.Put(x1, y1, digit);
}

std::string InCapitals(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

}  // namespace

std::vector<std::string> TitleLines(const MapRoom& room) {
  std::string title = MapTitle(room.room, room.lit);
  // A title too long for one line does without its "The": "Promenade", "Word Market".
  if (title.size() > kWidth && title.starts_with("The ")) title.erase(0, 4);
  if (room.here) title = InCapitals(title);
  std::vector<std::string> lines(1);
  std::size_t at = 0;
  while (at < title.size() && lines.size() <= 2) {
    const std::size_t space = title.find(' ', at);
    const std::string word = title.substr(at, space == std::string::npos ? space : space - at);
    at = space == std::string::npos ? title.size() : space + 1;
    std::string& line = lines.back();
    if (line.empty()) {
      line = word;
    } else if (line.size() + 1 + word.size() <= kWidth) {
      line += " " + word;
    } else if (lines.size() < 2) {
      lines.push_back(word);
    } else {
      line += " " + word;  // cut below, with everything after it
    }
  }
  for (std::string& line : lines) line.resize(std::min<std::size_t>(line.size(), kWidth));
  return lines;
}

MapPicture DrawPage(const MapPage& page) {
  Canvas canvas;
  MapPicture picture;
  for (const MapRoom& room : page.rooms) {
    const std::vector<std::string> title = TitleLines(room);
    const Label label = LabelOf(room, title);
    for (std::size_t i = 0; i < title.size(); ++i) {
      const int length = static_cast<int>(title[i].size());
      const Span span{label.top + static_cast<int>(i), label.left + (kWidth - length) / 2, length};
      canvas.Write(span.column, span.row, title[i]);
      if (room.here) picture.here.push_back(span);
    }
  }
  for (const MapLine& line : page.lines) {
    const MapRoom* a = Find(page, line.a);
    const MapRoom* b = Find(page, line.b);
    if (a == nullptr || b == nullptr) continue;
    DrawLine(canvas, LabelOf(*a, TitleLines(*a)), LabelOf(*b, TitleLines(*b)), line,
             a->row == b->row);
  }
  for (const MapStub& stub : page.stubs) {
    if (const MapRoom* from = Find(page, stub.room); from != nullptr)
      DrawStub(canvas, LabelOf(*from, TitleLines(*from)), stub);
  }
  picture.rows = canvas.Rows();
  return picture;
}

}  // namespace kob::help
