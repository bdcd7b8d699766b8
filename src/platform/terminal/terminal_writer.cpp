// The game's cells in the terminal description's sequences, sent in one write per
// presentation. Every sequence comes from the description (tigetstr and tiparm); padding
// marks ($<5>) are dropped, as curses drops them on any terminal of today.
#define NCURSES_WIDECHAR 1
#include "platform/terminal/terminal_writer.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>

#include "platform/cp437.h"

namespace kob::con {

namespace {

// The palette's order (black, blue, green, cyan, red, magenta, brown, grey) as the terminal
// numbers its colours.
constexpr int kTerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A string capability of the terminal's description, or nullptr when it has none.
const char* Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1) || *value == '\0') return nullptr;
  return value;
}

bool Flag(const char* name) {
  return tigetflag(name) > 0;
}

// Appends a sequence without its padding marks ($<digits.digit*/>).
void AppendSequence(std::string& out, const char* sequence) {
  if (sequence == nullptr) return;
  for (const char* at = sequence; *at != '\0'; ++at) {
    if (at[0] == '$' && at[1] == '<') {
      const char* end = std::strchr(at, '>');
      if (end != nullptr) {
        at = end;
        continue;
      }
    }
    out += *at;
  }
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// A glyph in a character set other than UTF-8: the locale's own character where it has one,
// else lines and corners of boxes drawn with - | +, blocks with #, anything else as ?.
std::string LocaleGlyph(char32_t code) {
  if (code < 128) return std::string(1, static_cast<char>(code));
  char bytes[MB_LEN_MAX] = {};
  std::mbstate_t state{};
  std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(code), &state);
  if (length != static_cast<std::size_t>(-1)) return std::string(bytes, length);
  if (code == 0x2500 || code == 0x2550) return "-";
  if (code == 0x2502 || code == 0x2551) return "|";
  if (code > 0x2500 && code < 0x2580) return "+";
  if (code >= 0x2580 && code < 0x25A0) return "#";
  return "?";
}

// The sequence of ParkForCurses, kept in plain storage for the signal handlers.
char parkSequence[256] = {};
std::size_t parkLength = 0;
int parkOutput = STDOUT_FILENO;

void WriteAll(int output, const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t written = write(output, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // a terminal that takes nothing more: the rest is dropped
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

}  // namespace

TerminalWriter::TerminalWriter(int output, bool monochrome)
    : output_(output),
      monochrome_(monochrome),
      sequences_{Capability("cup"),   Capability("csr"),  Capability("ind"),   Capability("indn"),
                 Capability("sgr0"),  Capability("bold"), Capability("blink"), Capability("rev"),
                 Capability("setaf"), Capability("setab")} {
  sixteenColours_ = tigetnum("colors") >= 16;
  bottomRightScrolls_ = Flag("am") && !Flag("xenl");
  backgroundErase_ = Flag("bce");
  moveInStandout_ = Flag("msgr");
  const bool utf8 = LocaleIsUtf8();
  for (int byte = 0; byte < 256; ++byte) {
    char32_t code = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    std::string& glyph = glyphs_[static_cast<std::size_t>(byte)];
    if (utf8) {
      AppendUtf8(glyph, code);
    } else {
      glyph = LocaleGlyph(code);
    }
  }
  Forget();
}

bool TerminalWriter::TerminalCanBeDrawnOn() {
  return Capability("cup") != nullptr;
}

bool TerminalWriter::TerminalHasColours() {
  return tigetnum("colors") >= 8 && Capability("setaf") != nullptr &&
         Capability("setab") != nullptr;
}

void TerminalWriter::Forget() {
  cursorX_ = cursorY_ = 0;
  lookKnown_ = false;
  attributeKnown_ = false;
  columns_ = COLS;
  lines_ = LINES;
}

TerminalWriter::Look TerminalWriter::LookOf(std::uint8_t attribute) const {
  Look look;
  const int text = TextColourOf(attribute), background = BackgroundOf(attribute);
  look.blink = BlinksOf(attribute);
  if (monochrome_) {
    look.reverse = background != 0;  // the status line's 0 on 7
    look.bold = text >= 8;
    return look;
  }
  look.bold = !sixteenColours_ && text >= 8;
  look.text = sixteenColours_ ? text : text & 7;
  look.background = background;
  return look;
}

// Switching an attribute off takes the reset of them all (sgr0), colours included.
void TerminalWriter::SetLook(std::uint8_t attribute) {
  if (attributeKnown_ && attribute == attribute_) return;
  const Look want = LookOf(attribute);
  if (!lookKnown_ || (look_.bold && !want.bold) || (look_.blink && !want.blink) ||
      (look_.reverse && !want.reverse)) {
    AppendSequence(buffer_, sequences_.plain);
    look_ = Look{};
  }
  if (want.bold && !look_.bold) AppendSequence(buffer_, sequences_.bold);
  if (want.blink && !look_.blink) AppendSequence(buffer_, sequences_.blink);
  if (want.reverse && !look_.reverse) AppendSequence(buffer_, sequences_.reverse);
  if (want.text != look_.text) buffer_ += TextColour(want.text);
  if (want.background != look_.background) buffer_ += BackgroundColour(want.background);
  look_ = want;
  lookKnown_ = true;
  attribute_ = attribute;
  attributeKnown_ = true;
}

const std::string& TerminalWriter::TextColour(int colour) {
  std::string& sequence = textColours_[static_cast<std::size_t>(colour)];
  if (sequence.empty()) {
    int number = kTerminalColour[colour & 7] + (colour & 8);
    AppendSequence(sequence, tiparm(sequences_.text, number));
  }
  return sequence;
}

const std::string& TerminalWriter::BackgroundColour(int colour) {
  std::string& sequence = backgroundColours_[static_cast<std::size_t>(colour)];
  if (sequence.empty())
    AppendSequence(sequence, tiparm(sequences_.background, kTerminalColour[colour]));
  return sequence;
}

// The terminal's own colours and no attributes.
void TerminalWriter::PlainLook() {
  if (lookKnown_ && look_ == Look{}) return;
  AppendSequence(buffer_, sequences_.plain);
  look_ = Look{};
  lookKnown_ = true;
  attributeKnown_ = false;
}

void TerminalWriter::MoveCursor(int x, int y) {
  if (x == cursorX_ && y == cursorY_) return;
  // A terminal that cannot move safely in colour or reverse video is moved in its own look.
  if (!moveInStandout_) PlainLook();
  AppendSequence(buffer_, tiparm(sequences_.moveTo, y - 1, x - 1));
  cursorX_ = x;
  cursorY_ = y;
}

void TerminalWriter::Put(int x, int y, const Cell& cell) {
  // Where writing the terminal's last cell would scroll it all, that cell stays as it is.
  if (bottomRightScrolls_ && x == columns_ && y == lines_) return;
  MoveCursor(x, y);
  SetLook(cell.attribute);
  buffer_ += glyphs_[cell.byte];
  // After the last column the cursor waits to wrap, or has wrapped: it is not known where.
  cursorX_ = x < columns_ ? x + 1 : 0;
}

bool TerminalWriter::ScrollUp(int top, int bottom, int by, const Cell& blank) {
  const char* region = sequences_.region;
  const char* down = sequences_.scroll;
  const char* downBy = sequences_.scrollBy;
  if (region == nullptr || sequences_.moveTo == nullptr || (down == nullptr && downBy == nullptr))
    return false;
  // The rows that come in take the background colour set, on a terminal that erases with it:
  // then only the text drawn on them later is sent.
  const bool erasedInColour = backgroundErase_ && !monochrome_ && columns_ == kScreenWidth &&
                              blank.byte == ' ' && !BlinksOf(blank.attribute);
  AppendSequence(buffer_, tiparm(region, top - 1, bottom - 1));
  cursorX_ = cursorY_ = 0;  // setting the region moves the cursor
  MoveCursor(1, bottom);
  // Otherwise the rows come in in the terminal's own colours, also where a terminal wider
  // than the game erases past its 80 columns, and the game's blanks are drawn on them.
  if (erasedInColour) {
    SetLook(blank.attribute);
  } else {
    PlainLook();
  }
  if (downBy != nullptr && (by > 1 || down == nullptr)) {
    AppendSequence(buffer_, tiparm(downBy, by));
  } else {
    for (int i = 0; i < by; ++i) AppendSequence(buffer_, down);
  }
  AppendSequence(buffer_, tiparm(region, 0, lines_ - 1));
  cursorX_ = cursorY_ = 0;
  if (!erasedInColour) {
    for (int y = bottom - by + 1; y <= bottom; ++y) {
      for (int x = 1; x <= kScreenWidth; ++x) Put(x, y, blank);
    }
  }
  return true;
}

void TerminalWriter::Flush() {
  WriteAll(output_, buffer_.data(), buffer_.size());
  buffer_.clear();
}

void SetUpParking(int output) {
  std::string park;
  if (const char* region = Capability("csr")) AppendSequence(park, tiparm(region, 0, LINES - 1));
  AppendSequence(park, Capability("sgr0"));
  AppendSequence(park, Capability("op"));
  if (const char* cup = Capability("cup")) AppendSequence(park, tiparm(cup, 0, 0));
  if (park.size() >= sizeof parkSequence) park.clear();
  std::memcpy(parkSequence, park.data(), park.size());
  parkLength = park.size();
  parkOutput = output;
}

void ParkForCurses() {
  WriteAll(parkOutput, parkSequence, parkLength);
}

}  // namespace kob::con
