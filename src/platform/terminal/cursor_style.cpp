// The cursor's shape on terminals that can change it (the DECSCUSR sequence, CSI n SP q).
#define NCURSES_WIDECHAR 1
#include "platform/terminal/cursor_style.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace kob::con {
namespace {

// The styles of CSI n SP q: a blinking block and a blinking underline, like a PC's cursors,
// and 0 for the terminal's own.
constexpr int kBlock = 1;
constexpr int kUnderline = 3;
constexpr const char* kXtermRestore = "\033[0 q";

std::string blockSequence, underlineSequence;
// The restoring sequence is kept in a plain array, for the signal handlers to write.
char restoreSequence[32] = {};
std::size_t restoreLength = 0;
volatile std::sig_atomic_t styleSent = 0;
const std::string* shownStyle = nullptr;

// A string capability of the terminal's description, or nullptr when it has none.
const char* Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1) || *value == '\0') return nullptr;
  return value;
}

bool XtermLike(const char* term) {
  return term != nullptr && std::string_view(term).find("xterm") != std::string_view::npos;
}

std::string XtermStyle(int style) {
  return "\033[" + std::to_string(style) + " q";
}

}  // namespace

void SetUpCursorStyles() {
  if (const char* ss = Capability("Ss")) {
    blockSequence = tiparm(ss, kBlock);
    underlineSequence = tiparm(ss, kUnderline);
  } else if (XtermLike(std::getenv("TERM"))) {
    blockSequence = XtermStyle(kBlock);
    underlineSequence = XtermStyle(kUnderline);
  } else {
    return;
  }
  const char* se = Capability("Se");
  std::string_view restore = se != nullptr ? se : kXtermRestore;
  if (restore.size() >= sizeof restoreSequence) restore = kXtermRestore;
  std::memcpy(restoreSequence, restore.data(), restore.size());
  restoreLength = restore.size();
}

void ShowCursorStyle(CursorShape shape) {
  if (blockSequence.empty() || shape == CursorShape::kHidden) return;
  const std::string* style = shape == CursorShape::kTall ? &blockSequence : &underlineSequence;
  if (style == shownStyle) return;
  // putp writes through standard output's own buffer, not curses' one: flushed at once, the
  // sequence goes out before the refresh that follows, never in the middle of one.
  putp(style->c_str());
  std::fflush(stdout);
  shownStyle = style;
  styleSent = 1;
}

void ForgetCursorStyle() {
  shownStyle = nullptr;
}

void RestoreCursorStyle() {
  if (!styleSent || restoreLength == 0) return;
  ssize_t written = write(STDOUT_FILENO, restoreSequence, restoreLength);
  (void)written;  // nothing more can be done for a terminal that will not take it
  styleSent = 0;
}

}  // namespace kob::con
