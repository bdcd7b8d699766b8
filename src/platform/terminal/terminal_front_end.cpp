// The ncursesw front end: code page 437 as Unicode, the 16-colour palette, cursor shapes, the
// too-small notice and the translation of keys into the game's codes.
#define NCURSES_WIDECHAR 1
#include "platform/terminal/terminal_front_end.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/system.h"
#include "platform/terminal/cursor_style.h"
#include "platform/too_small_notice.h"

namespace kob::con {

namespace {

// How long a blocking read waits before it looks for a terminating signal again.
constexpr int kSignalCheckMilliseconds = 100;
// How long KeyPressed() waits for a key: long enough that a program polling the keyboard does
// not spin, short enough that nobody notices.
constexpr int kPollMilliseconds = 10;

// Our own codes for the Ctrl+arrow sequences that the terminal description does not name.
constexpr int kOwnCtrlLeft = KEY_MAX + 1;
constexpr int kOwnCtrlRight = KEY_MAX + 2;

// The palette's order (black, blue, green, cyan, red, magenta, brown, grey) in curses numbers.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

Key Extended(char scan) {
  return Key{0, static_cast<std::uint8_t>(scan)};
}

// The curses code of a key sequence, defining `ownCode` for it when the terminal has none.
int CodeOfSequence(const char* sequence, int ownCode) {
  int code = key_defined(sequence);
  if (code > 0) return code;
  if (code == 0 && define_key(sequence, ownCode) == OK) return ownCode;
  return 0;
}

// The curses code of an extended terminal capability such as kLFT5, or 0.
int CodeOfCapability(const char* name) {
  char* sequence = tigetstr(name);
  if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) return 0;
  int code = key_defined(sequence);
  return code > 0 ? code : 0;
}

bool Contains(const std::vector<int>& codes, int code) {
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

}  // namespace

TerminalFrontEnd::TerminalFrontEnd() {
  SetUpColours();
  SetUpCursorStyles();
  SetUpCtrlArrows();
}

// One colour pair per text and background colour: 128 where the terminal has 16 colours, else
// 64 with bold for the bright ones. A terminal with exactly as many pairs as needed lends
// pair 0 (its default colours, made grey on black) to grey on black.
void TerminalFrontEnd::SetUpColours() {
  // NO_COLOR set and not empty: the player wants no colours, so the game is shown as on a
  // monochrome display (highlights bold, the status line in reverse video).
  const char* noColour = std::getenv("NO_COLOR");
  if (noColour != nullptr && *noColour != '\0') return;
  if (!has_colors() || start_color() == ERR) return;
  sixteenColours_ = COLORS >= 16 && COLOR_PAIRS >= 128;
  int foregrounds = sixteenColours_ ? 16 : 8;
  if (COLOR_PAIRS < 8 * foregrounds) return;  // too few pairs: shown as monochrome
  monochrome_ = false;
  borrowsPairZero_ = COLOR_PAIRS == 8 * foregrounds;
  if (borrowsPairZero_) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int background = 0; background < 8; ++background) {
    for (int text = 0; text < foregrounds; ++text) {
      short pair = PairOf(text, background);
      if (pair == 0) continue;
      init_pair(pair, static_cast<short>(kCursesColour[text & 7] + (text & 8)),
                kCursesColour[background]);
    }
  }
}

short TerminalFrontEnd::PairOf(int text, int background) const {
  int foregrounds = sixteenColours_ ? 16 : 8;
  int index = background * foregrounds + (text & (foregrounds - 1));
  constexpr int kGreyOnBlack = 7;
  if (!borrowsPairZero_) return static_cast<short>(index + 1);
  if (index == kGreyOnBlack) return 0;
  return static_cast<short>(index < kGreyOnBlack ? index + 1 : index);
}

// Ctrl+Left and Ctrl+Right: as the terminal description names them, and as the raw sequences
// of the usual terminals, which many descriptions leave out.
void TerminalFrontEnd::SetUpCtrlArrows() {
  for (const char* name : {"kLFT5", "kLFT3"}) {
    if (int code = CodeOfCapability(name)) ctrlLeftCodes_.push_back(code);
  }
  for (const char* name : {"kRIT5", "kRIT3"}) {
    if (int code = CodeOfCapability(name)) ctrlRightCodes_.push_back(code);
  }
  for (const char* sequence : {"\033[1;5D", "\033[5D", "\033O5D", "\033Od"}) {
    if (int code = CodeOfSequence(sequence, kOwnCtrlLeft)) ctrlLeftCodes_.push_back(code);
  }
  for (const char* sequence : {"\033[1;5C", "\033[5C", "\033O5C", "\033Oc"}) {
    if (int code = CodeOfSequence(sequence, kOwnCtrlRight)) ctrlRightCodes_.push_back(code);
  }
}

bool TerminalFrontEnd::TooSmall() const {
  return LINES < kScreenHeight || COLS < kScreenWidth;
}

void TerminalFrontEnd::Present(const Screen& screen) {
  if (drawn_ && screen == shown_) return;
  shown_ = screen;
  Draw(false);
}

// Puts the screen (or the notice) on the terminal; `force` repaints every character, as after
// a resize or a return from suspension.
void TerminalFrontEnd::Draw(bool force) {
  if (force) {
    erase();
    clearok(curscr, TRUE);
    ForgetCursorStyle();
    drawnCells_.Invalidate();
  }
  if (TooSmall()) {
    DrawNotice();
  } else {
    DrawScreen();
    PlaceCursor();
  }
  refresh();
  drawn_ = true;
}

// Only the cells that the terminal does not show yet: a key typed at the prompt changes one
// or two cells, a reply a few rows. The rows that a reply scrolled up are moved in curses'
// picture of the screen instead of being drawn again, and the rows that come in are blanked
// in the window's colours, so that only their text is drawn.
void TerminalFrontEnd::DrawScreen() {
  // The curses character that shows a cell.
  auto characterOf = [this](const Cell& cell) {
    int text = TextColourOf(cell.attribute), background = BackgroundOf(cell.attribute);
    attr_t attributes = BlinksOf(cell.attribute) ? A_BLINK : A_NORMAL;
    short pair = 0;
    if (monochrome_) {
      if (background != 0) attributes |= A_REVERSE;  // the status line's 0 on 7
      if (text >= 8) attributes |= A_BOLD;
    } else {
      pair = PairOf(text, background);
      if (!sixteenColours_ && text >= 8) attributes |= A_BOLD;
    }
    wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.byte)), L'\0'};
    cchar_t character;
    setcchar(&character, glyph, attributes, pair, nullptr);
    return character;
  };
  auto moveUp = [&](int top, int bottom, int by, const Cell& blank) {
    if (wsetscrreg(stdscr, top - 1, bottom - 1) == ERR) return false;
    cchar_t saved;
    wgetbkgrnd(stdscr, &saved);
    const cchar_t background = characterOf(blank);
    wbkgrndset(stdscr, &background);
    scrollok(stdscr, TRUE);
    const bool moved = wscrl(stdscr, by) == OK;
    scrollok(stdscr, FALSE);
    wbkgrndset(stdscr, &saved);
    wsetscrreg(stdscr, 0, LINES - 1);
    return moved;
  };
  drawnCells_.Update(shown_, moveUp, [&](int x, int y, const Cell& cell) {
    const cchar_t character = characterOf(cell);
    mvadd_wch(y - 1, x - 1, &character);  // the last cell of the terminal reports ERR: harmless
  });
}

void TerminalFrontEnd::PlaceCursor() {
  move(shown_.CursorScreenY() - 1, shown_.CursorScreenX() - 1);
  // Most terminals show curses' two visible cursors alike: where the terminal can, the
  // cursor's style tells overwrite mode (a block) from the normal cursor (an underline).
  ShowCursorStyle(shown_.GetCursorShape());
  switch (shown_.GetCursorShape()) {
    case CursorShape::kNormal:
      curs_set(1);
      break;
    case CursorShape::kTall:
      if (curs_set(2) == ERR) curs_set(1);
      break;
    case CursorShape::kHidden:
      curs_set(0);
      break;
  }
}

// The notice wrapped to the window and centred in it; a window too short for all of it shows
// its beginning, which holds the size the game needs.
void TerminalFrontEnd::DrawNotice() {
  erase();
  drawnCells_.Invalidate();  // the game's cells are gone from the terminal
  // (term.h takes the names `lines` and `columns` for macros of its own.)
  std::vector<std::string> notice = TooSmallNotice(COLS, LINES);
  int count = std::min(static_cast<int>(notice.size()), LINES);
  int top = std::max(0, (LINES - count) / 2);
  for (int i = 0; i < count; ++i) {
    int length = static_cast<int>(notice[i].size());
    mvaddnstr(top + i, std::max(0, (COLS - length) / 2), notice[i].c_str(), COLS);
  }
  curs_set(0);
}

Key TerminalFrontEnd::ReadKey() {
  if (!waiting_.empty()) {
    Key key = waiting_.front();
    waiting_.pop_front();
    return key;
  }
  for (;;) {
    if (auto key = NextKey(kSignalCheckMilliseconds)) return *key;
  }
}

// A program that polls the keyboard is waiting for the player, so the screen is shown here
// too; a key found is kept for the next ReadKey.
bool TerminalFrontEnd::KeyPressed() {
  if (!waiting_.empty()) return true;
  Present(ActiveScreen());
  if (auto key = NextKey(kPollMilliseconds)) {
    waiting_.push_back(*key);
    return true;
  }
  return false;
}

// The next key that means something to the game, or nothing when the wait ran out. Resizes
// and Ctrl-Z are dealt with here; while the notice asks for a bigger window, keys are dropped
// because the player cannot see what they would answer.
std::optional<Key> TerminalFrontEnd::NextKey(int waitMilliseconds) {
  if (int signal = PendingTerminationSignal()) throw sys::ExitRequest{128 + signal};
  timeout(waitMilliseconds);
  wint_t code = 0;
  int kind = get_wch(&code);
  if (kind == ERR) return std::nullopt;
  if (kind == KEY_CODE_YES && code == KEY_RESIZE) {
    Draw(true);
    return std::nullopt;
  }
  if (kind == OK && code == 26) {
    Suspend();
    return std::nullopt;
  }
  if (TooSmall()) return std::nullopt;
  return Translate(kind, code);
}

std::optional<Key> TerminalFrontEnd::Translate(int kind, unsigned code) const {
  if (kind == KEY_CODE_YES) {
    switch (code) {
      case KEY_F(1):
        return Extended(scan::kF1);
      case KEY_F(10):
        return Extended(scan::kF10);
      case KEY_HOME:
      case KEY_A1:
        return Extended(scan::kHome);
      case KEY_UP:
        return Extended(scan::kUp);
      case KEY_LEFT:
        return Extended(scan::kLeft);
      case KEY_RIGHT:
        return Extended(scan::kRight);
      case KEY_END:
      case KEY_C1:
        return Extended(scan::kEnd);
      case KEY_DOWN:
        return Extended(scan::kDown);
      case KEY_IC:
        return Extended(scan::kInsert);
      case KEY_DC:
        return Extended(scan::kDelete);
      case KEY_BACKSPACE:
        return Key{static_cast<std::uint8_t>(key::kBackspace), 0};
      case KEY_ENTER:
        return Key{static_cast<std::uint8_t>(key::kEnter), 0};
      default:
        break;
    }
    if (Contains(ctrlLeftCodes_, static_cast<int>(code))) return Extended(scan::kCtrlLeft);
    if (Contains(ctrlRightCodes_, static_cast<int>(code))) return Extended(scan::kCtrlRight);
    return std::nullopt;  // other function keys mean nothing to the game
  }
  if (code == '\n' || code == '\r') return Key{static_cast<std::uint8_t>(key::kEnter), 0};
  if (code == 127 || code == 8) return Key{static_cast<std::uint8_t>(key::kBackspace), 0};
  if (code < 128) return Key{static_cast<std::uint8_t>(code), 0};
  if (auto byte = UnicodeToCp437(code)) return Key{*byte, 0};
  return std::nullopt;  // a letter that the game's character set does not have
}

// Ctrl-Z: gives the terminal back to the shell until the player resumes the game. A game that
// leads its own session (started straight from a terminal window, not from a shell) has nobody
// to resume it, so there the key is ignored.
void TerminalFrontEnd::Suspend() {
  if (getsid(0) == getpid()) return;
  def_prog_mode();
  endwin();
  RestoreCursorStyle();
  raise(SIGSTOP);
  reset_prog_mode();
  Draw(true);
}

}  // namespace kob::con
