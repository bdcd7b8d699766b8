// The ncursesw front end: what changed on the screen model goes to the terminal through the
// writer; cursor shapes, the too-small notice, suspension and the translation of keys into the
// game's codes.
#define NCURSES_WIDECHAR 1
#include "platform/terminal/terminal_front_end.h"

#include <curses.h>
#include <poll.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/escape_keys.h"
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

// How long the rest of an escape sequence may take to arrive once it has begun: as long as
// curses waits after an Esc (set_escdelay) before it counts as the Esc key alone.
constexpr int kEscapeMilliseconds = 25;

// Our own curses codes for the sequences that we teach curses: one per key of the game, an
// ordinary key at its byte above the base and an extended one at 256 + its scan code.
constexpr int kOwnKeyBase = KEY_MAX + 1;
constexpr int kOwnKeyEnd = kOwnKeyBase + 512;

int OwnCode(Key key) {
  return kOwnKeyBase + (key.code == 0 ? 256 + key.scan : key.code);
}

Key KeyOfOwnCode(int code) {
  int index = code - kOwnKeyBase;
  if (index >= 256) return Key{0, static_cast<std::uint8_t>(index - 256)};
  return Key{static_cast<std::uint8_t>(index), 0};
}

Key Extended(char scan) {
  return Key{0, static_cast<std::uint8_t>(scan)};
}

// A read that gave up at once with input seemingly ready, this many times in a row: the
// keyboard is gone.
constexpr int kEndedReadsForGood = 3;

// Whether a read that found no key gave up long before its time while standard input says
// that it is ready: at its end, or hung up.
bool KeyboardGone(std::chrono::steady_clock::time_point started, int waitMilliseconds) {
  auto waited = std::chrono::steady_clock::now() - started;
  if (waited >= std::chrono::milliseconds(waitMilliseconds) / 2) return false;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The key capabilities of a terminal description that may name the game's keys: the plain
// ones, and the bases of xterm's extended names for keys with modifiers (kLFT5 is Ctrl+Left).
constexpr const char* kKeyCapabilities[] = {"khome", "kend",  "kcuu1", "kcud1", "kcub1", "kcuf1",
                                            "kich1", "kdch1", "kf1",   "kf10",  "kHOM",  "kEND",
                                            "kLFT",  "kRIT",  "kDC",   "kIC"};
constexpr const char* kModifiedKeyCapabilities[] = {"kUP",  "kDN",  "kLFT", "kRIT",
                                                    "kHOM", "kEND", "kDC",  "kIC"};

// Teaches curses a sequence of the terminal's description under our own code for the game's
// key that it stands for, if it stands for one.
void DefineIfAGameKey(const char* sequence) {
  if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) return;
  std::string_view bytes(sequence);
  EscapeSequence read = ReadEscapeSequence(bytes);
  if (read.length == bytes.size() && read.key) define_key(sequence, OwnCode(*read.key));
}

// NO_COLOR set and not empty: the player wants no colours, so the game is shown as on a
// monochrome display (highlights bold, the status line in reverse video).
bool ShownInColour() {
  const char* noColour = std::getenv("NO_COLOR");
  if (noColour != nullptr && *noColour != '\0') return false;
  return TerminalWriter::TerminalHasColours();
}

}  // namespace

TerminalFrontEnd::TerminalFrontEnd(int output)
    : output_(output), monochrome_(!ShownInColour()), writer_(output, monochrome_) {
  SetUpCursorStyles();
  SetUpKeySequences();
  SetUpParking(output);
}

// The game's keys as the terminal description names them, then every sequence of the usual
// terminals, all under our own codes, whatever the description says: inside tmux, a
// description of xterm does not list the Home that tmux sends, and curses would hand it over
// as an Esc and three typed characters.
void TerminalFrontEnd::SetUpKeySequences() {
  // The description's own sequences for the game's keys, with every modifier it lists, are
  // read as any other sequence is: Shift+Home is Home whether the description names it or not.
  for (const char* name : kKeyCapabilities) DefineIfAGameKey(tigetstr(name));
  for (const char* base : kModifiedKeyCapabilities) {
    for (char modifier = '2'; modifier <= '8'; ++modifier) {
      DefineIfAGameKey(tigetstr((std::string(base) + modifier).c_str()));
    }
  }
  // define_key replaces the description's own meaning of a sequence; one that clashes with a
  // longer sequence of the description is refused, and the escape reader takes it instead.
  for (const KeySequence& known : KnownKeySequences()) {
    define_key(std::string(known.bytes).c_str(), OwnCode(known.key));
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

// Puts the screen (or the notice) on the terminal; `force` (and the first presentation) has
// curses clear the terminal first, as after a resize or a return from suspension.
void TerminalFrontEnd::Draw(bool force) {
  if (force || !drawn_) {
    writer_.Flush();
    ParkForCurses();
    erase();
    clearok(curscr, TRUE);
    refresh();
    SetUpParking(output_);
    writer_.Forget();
    ForgetCursorStyle();
    drawnCells_.Invalidate();
  }
  if (TooSmall()) {
    DrawNotice();
  } else {
    DrawScreen();
    PlaceCursor();
  }
  drawn_ = true;
}

// Only the cells that the terminal does not show yet: a key typed at the prompt changes one
// or two cells, a reply a few rows. The rows that a reply scrolled up are moved on the
// terminal instead of being drawn again. A short gap between two changed cells of a row is
// written again rather than jumped: that takes fewer bytes than moving the cursor, and a reply
// goes out as whole lines of text.
void TerminalFrontEnd::DrawScreen() {
  constexpr int kLongestGapWritten = 6;
  int lastX = 0, lastY = 0;
  drawnCells_.Update(
      shown_,
      [this](int top, int bottom, int by, const Cell& blank) {
        return writer_.ScrollUp(top, bottom, by, blank);
      },
      [&](int x, int y, const Cell& cell) {
        if (y == lastY && x - lastX - 1 <= kLongestGapWritten) {
          for (int gap = lastX + 1; gap < x; ++gap) writer_.Put(gap, y, shown_.At(gap, y));
        }
        writer_.Put(x, y, cell);
        lastX = x;
        lastY = y;
      });
}

// The cursor goes out with the cells, in the same write; its shape and style follow, each
// sent at once.
void TerminalFrontEnd::PlaceCursor() {
  writer_.MoveCursor(shown_.CursorScreenX(), shown_.CursorScreenY());
  writer_.Flush();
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
// its beginning, which holds the size the game needs. Curses draws it, and leaves its cursor at
// the top left, where the writer's parking puts it too.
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
  move(0, 0);
  curs_set(0);
  refresh();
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
  if (TakePendingStop()) Suspend();
  if (TakePendingResume()) Resume();
  timeout(waitMilliseconds);
  wint_t code = 0;
  const auto started = std::chrono::steady_clock::now();
  int kind = get_wch(&code);
  if (kind == ERR) {
    // A keyboard that has come to its end for good (standard input at its end, a terminal
    // hung up while SIGHUP was kept from us) would have the game ask for keys for ever.
    endedReads_ = KeyboardGone(started, waitMilliseconds) ? endedReads_ + 1 : 0;
    if (endedReads_ >= kEndedReadsForGood) throw sys::ExitRequest{128 + SIGHUP};
    return std::nullopt;
  }
  endedReads_ = 0;
  if (kind == KEY_CODE_YES && code == KEY_RESIZE) {
    Draw(true);
    return std::nullopt;
  }
  if (kind == OK && code == 26) {
    Suspend();
    return std::nullopt;
  }
  std::optional<Key> key =
      kind == OK && code == key::kEscape ? KeyAfterEscape() : Translate(kind, code);
  if (TooSmall()) return std::nullopt;
  return key;
}

// curses hands over an Esc alone when no sequence that it knows followed within the escape
// delay. What came right behind it is the rest of a sequence that it does not know (or Alt
// with a key), taken here whole; only an Esc with nothing behind it is the Esc key.
std::optional<Key> TerminalFrontEnd::KeyAfterEscape() {
  std::string bytes(1, key::kEscape);
  for (;;) {
    timeout(bytes.size() == 1 ? 0 : kEscapeMilliseconds);
    wint_t code = 0;
    int kind = get_wch(&code);
    if (kind == ERR) break;
    if (kind == KEY_CODE_YES) {
      // A key that curses knows, right behind the Esc: Alt with that key.
      if (code == KEY_RESIZE) Draw(true);
      return code == KEY_RESIZE ? std::nullopt : Translate(kind, code);
    }
    // Bytes above 127 never belong to a sequence; any one of them ends it.
    bytes += code < 128 ? static_cast<char>(code) : '\x80';
    EscapeSequence sequence = ReadEscapeSequence(bytes);
    if (sequence.length > 0) return sequence.key;
  }
  if (bytes.size() == 1) return Key{static_cast<std::uint8_t>(key::kEscape), 0};
  return std::nullopt;  // a sequence broken off: dropped with what came of it
}

std::optional<Key> TerminalFrontEnd::Translate(int kind, unsigned code) const {
  if (kind == KEY_CODE_YES) {
    if (int own = static_cast<int>(code); own >= kOwnKeyBase && own < kOwnKeyEnd) {
      return KeyOfOwnCode(own);
    }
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
    return std::nullopt;  // other function keys mean nothing to the game
  }
  if (code == '\n' || code == '\r') return Key{static_cast<std::uint8_t>(key::kEnter), 0};
  if (code == 127 || code == 8) return Key{static_cast<std::uint8_t>(key::kBackspace), 0};
  if (code < 128) return Key{static_cast<std::uint8_t>(code), 0};
  if (auto byte = UnicodeToCp437(code)) return Key{*byte, 0};
  return Extended(scan::kUnshowable);  // a letter that the game's character set does not have
}

// Ctrl-Z, or a SIGTSTP from outside: gives the terminal back to the shell until the player
// resumes the game. A game that leads its own session (started straight from a terminal
// window, not from a shell) has nobody to resume it, so there the stop is ignored.
void TerminalFrontEnd::Suspend() {
  if (getsid(0) == getpid()) return;
  writer_.Flush();
  ParkForCurses();
  def_prog_mode();
  endwin();
  RestoreCursorStyle();
  raise(SIGSTOP);
  TakePendingResume();
  Resume();
}

// After a stop, whoever held the terminal meanwhile may have changed its modes and screen (a
// SIGSTOP from outside gave us no chance to hand it over): the game's modes and the whole
// screen are put back.
void TerminalFrontEnd::Resume() {
  reset_prog_mode();
  Draw(true);
}

}  // namespace kob::con
