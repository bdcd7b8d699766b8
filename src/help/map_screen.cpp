// MAP: the pages of Alan's map on the screen, and the keys that turn them.
#include "help/map_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/state.h"
#include "help/map_drawing.h"
#include "help/map_page.h"
#include "help/map_words.h"
#include "kob/msg/map.h"
#include "platform/console.h"
#include "text/expand.h"
#include "text/printer.h"
#include "text/typed_word.h"

namespace kob::help {
namespace {

// Rows of the text window.
constexpr int kTitleRow = 1;
constexpr int kPictureTop = 2;  // the grid's first row
constexpr int kNotesRow = kPictureTop + kPictureRows;
constexpr int kNoteRows = 2;
constexpr int kLegendRow = kNotesRow + kNoteRows;
constexpr int kKeysRow = kLegendRow + 1;
constexpr int kCommandRow = 24;
constexpr int kLastColumn = 79;  // a row that reached the last column would move the cursor on
static_assert(kKeysRow == kCommandRow, "the map fills the text window");

std::string Plain(std::string_view packed) {
  return std::string(text::Expand(packed, text::GameDictionaries()).View());
}

void WriteAt(int column, int row, std::string_view bytes, bool highlighted = false) {
  con::GotoXY(column, row);
  if (highlighted) con::TextColor(run.HighlightColour);
  con::Write(bytes);
  if (highlighted) text::NormalColours();
}

void DrawTitle(int page) {
  WriteAt(1, kTitleRow, Plain(msg::MapTitle), true);
  const std::string heading = PageHeading(page);
  WriteAt(kLastColumn + 1 - static_cast<int>(heading.size()), kTitleRow, heading);
}

// A row of the grid, the player's title in the highlight colour. A row left empty is written
// as a blank, so that a reader of the lines keeps the drawing's shape.
void DrawPictureRow(const MapPicture& picture, int index) {
  const std::string& row = picture.rows[static_cast<std::size_t>(index)];
  const int y = kPictureTop + index;
  int written = 0;
  for (const Span& span : picture.here) {
    if (span.row != index) continue;
    if (span.column > written) WriteAt(written + 1, y, row.substr(written, span.column - written));
    WriteAt(span.column + 1, y, row.substr(span.column, span.length), true);
    written = span.column + span.length;
  }
  if (written == 0 && row.empty()) {
    WriteAt(1, y, " ");
  } else if (written < static_cast<int>(row.size())) {
    WriteAt(written + 1, y, row.substr(written));
  }
}

void DrawPicture(const MapPicture& picture) {
  int last = kPictureRows - 1;
  while (last > 0 && picture.rows[static_cast<std::size_t>(last)].empty()) --last;
  const con::PictureScope drawing;
  for (int index = 0; index <= last; ++index) DrawPictureRow(picture, index);
}

void DrawNotes(const MapPage& page) {
  const std::vector<std::string> lines = NoteLines(page, kLastColumn);
  for (std::size_t i = 0; i < lines.size() && i < kNoteRows; ++i)
    WriteAt(1, kNotesRow + static_cast<int>(i), lines[i]);
}

// The characters of the drawing, each followed by what it means.
void DrawLegend() {
  const char upDown[] = {static_cast<char>(205), static_cast<char>(205), 0};
  const char inOut[] = {static_cast<char>(250), static_cast<char>(250), 0};
  const char water[] = {static_cast<char>(247), static_cast<char>(247), 0};
  const char oneWay[] = {static_cast<char>(196), 16, 0};
  const char page[] = {static_cast<char>(196), '3', 0};
  std::string legend = std::string(upDown) + Plain(msg::MapLegendUpDown) + "   " + inOut +
                       Plain(msg::MapLegendInOut) + "   " + water + Plain(msg::MapLegendWater) +
                       "   " + oneWay + Plain(msg::MapLegendOneWay) + "   " + page +
                       Plain(msg::MapLegendPage) + "   " + Plain(msg::MapLegendHere);
  legend.resize(std::min<std::size_t>(legend.size(), kLastColumn));
  const con::PictureScope drawing;
  WriteAt(1, kLegendRow, legend);
}

}  // namespace

void ShowMapPage(int number) {
  const MapPage page = BuildPage(number);
  con::ClrScr();
  DrawTitle(number);
  DrawPicture(DrawPage(page));
  DrawNotes(page);
  DrawLegend();
  WriteAt(1, kKeysRow, Plain(msg::MapKeys));
  con::Aside(PageInWords(page));
}

namespace {

// The page that a key turns to from page `at` of `count`: -1 leaves the map, `at` stays.
int Turn(char key, int at, const std::vector<int>& pages) {
  const int count = static_cast<int>(pages.size());
  if (key == con::key::kEscape) return -1;
  if (key == con::key::kEnter || key == ' ') return at + 1 < count ? at + 1 : -1;
  if (key == con::key::kExtended) {
    const char scan = con::ReadKey();
    if (scan == con::scan::kRight || scan == con::scan::kDown) return (at + 1) % count;
    if (scan == con::scan::kLeft || scan == con::scan::kUp) return (at + count - 1) % count;
    return at;
  }
  for (int i = 0; i < count; ++i) {
    if (key == '0' + pages[static_cast<std::size_t>(i)]) return i;
  }
  return at;
}

}  // namespace

bool IsMapCommand(std::string_view line) {
  return text::IsTypedAlone(line, "MAP");
}

// Reads game and play; writes only LineCount (run) and the screen.
void MapScreen() {
  // The game's screen comes back as it was when the map is folded up, as after HINT.
  const con::Screen playing = con::ActiveScreen();
  const std::vector<int> pages = PagesToShow();
  for (int at = 0, shown = -1; at >= 0 && at < static_cast<int>(pages.size());) {
    if (at != shown) ShowMapPage(pages[static_cast<std::size_t>(at)]);
    shown = at;
    // A pause, not a choice: a reader without a keyboard (plain mode) gets every page in turn.
    at = Turn(con::ReadKey(con::KeyUse::kPause), at, pages);
  }
  con::ActiveScreen() = playing;
  run.LineCount = 0;
  text::PrintLine(msg::MapPutAway);
}

}  // namespace kob::help
