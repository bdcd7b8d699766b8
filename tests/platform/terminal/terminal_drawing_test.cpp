// The terminal front end draws only the cells that changed, yet never leaves a stale one: after
// a long run of random changes, each shown as it happens, the terminal shows the screen model's
// glyphs, in the colours that a fresh front end gives them by drawing every cell. What the
// terminal shows is worked out from the bytes sent, by a small terminal of the tests' own.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/screen.h"
#include "platform/terminal/terminal_front_end.h"
#include "support/ansi_screen.h"
#include "support/random_screen_change.h"

namespace kob::con {
namespace {

using testing::AnsiScreen;

// Curses screens of 80 x 25 that write to a temporary file, read back by the test.
class TerminalDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"TERM", "LINES", "COLUMNS", "NO_COLOR"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    unsetenv("NO_COLOR");
    const char* locale = std::setlocale(LC_CTYPE, nullptr);
    savedLocale_ = locale != nullptr ? locale : "C";
    // The glyphs go out as UTF-8, as in the players' terminals.
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
    in_ = std::fopen("/dev/null", "r");
  }
  void TearDown() override {
    Close();
    if (in_ != nullptr) std::fclose(in_);
    std::setlocale(LC_CTYPE, savedLocale_.c_str());
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

  // A curses screen on the terminal description `name`, of `width` x `height`; false when the
  // description is not installed.
  bool Open(const char* name, int width = kScreenWidth, int height = kScreenHeight) {
    Close();
    columns_ = width;
    rows_ = height;
    setenv("TERM", name, 1);
    setenv("COLUMNS", std::to_string(width).c_str(), 1);
    setenv("LINES", std::to_string(height).c_str(), 1);
    out_ = std::tmpfile();
    terminal_ = newterm(name, out_, in_);
    return terminal_ != nullptr;
  }
  void Close() {
    if (terminal_ != nullptr) {
      endwin();
      delscreen(terminal_);
      terminal_ = nullptr;
    }
    if (out_ != nullptr) std::fclose(out_);
    out_ = nullptr;
  }

  // What the terminal shows after all that was sent since the screen was opened (or since
  // the last call): the bytes are taken out of the file.
  AnsiScreen& Shown(AnsiScreen& terminal) {
    std::fflush(out_);
    std::string bytes;
    std::rewind(out_);
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, out_)) > 0;) bytes.append(block, n);
    terminal.Feed(bytes);
    std::rewind(out_);
    if (ftruncate(fileno(out_), 0) != 0) ADD_FAILURE() << "the output file cannot be emptied";
    return terminal;
  }

  AnsiScreen NewTerminal() const { return AnsiScreen(columns_, rows_, tigetflag("bce") > 0); }

  // A long random run of changes, each shown; then a fresh front end draws every cell.
  void RandomRunShowsWhatAFullRedrawShows() {
    testing::RandomDraws draws(13);
    Screen screen;
    AnsiScreen incremental = NewTerminal();
    {
      TerminalFrontEnd frontEnd(fileno(out_));
      for (int step = 0; step < 3000; ++step) {
        const int kind = draws.Below(8);
        testing::MakeScreenChange(
            screen,
            kind <= 4 ? static_cast<testing::ScreenChange>(kind) : testing::ScreenChange::kText,
            draws);
        frontEnd.Present(screen);
        // Read as it goes, so that a fault shows near the step that made it.
        if (step % 100 == 99) Shown(incremental);
      }
      Shown(incremental);
    }
    // The glyphs are the screen's (the terminal's last cell aside, which may not be writable).
    for (int i = 0; i + 1 < kScreenWidth * kScreenHeight; ++i) {
      const int x = i % kScreenWidth + 1, y = i / kScreenWidth + 1;
      ASSERT_EQ(incremental.At(x, y).glyph, Cp437ToUnicode(screen.At(x, y).byte))
          << "cell " << x << "," << y;
    }
    // A front end that has drawn nothing yet draws every cell: what shows is the same. A blank
    // shows no text colour, so only its background and reverse video count.
    AnsiScreen full = NewTerminal();
    {
      TerminalFrontEnd fresh(fileno(out_));
      fresh.Present(screen);
      Shown(full);
    }
    // A terminal larger than the game keeps its own blanks around it.
    for (int y = 1; y <= rows_; ++y) {
      for (int x = y <= kScreenHeight ? kScreenWidth + 1 : 1; x <= columns_; ++x) {
        ASSERT_EQ(incremental.At(x, y), AnsiScreen::Shown{}) << "cell " << x << "," << y;
      }
    }
    for (int i = 0; i + 1 < kScreenWidth * kScreenHeight; ++i) {
      const int x = i % kScreenWidth + 1, y = i / kScreenWidth + 1;
      AnsiScreen::Shown a = incremental.At(x, y), b = full.At(x, y);
      if (a.glyph == U' ' && b.glyph == U' ') {
        a.text = b.text = 0;
        a.bold = b.bold = false;
      }
      ASSERT_EQ(a, b) << "cell " << x << "," << y;
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::string savedLocale_;
  int columns_ = kScreenWidth, rows_ = kScreenHeight;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  SCREEN* terminal_ = nullptr;
};

// Terminals without a cursor-style sequence (which would go to standard output), one for each
// way of showing colours: 8 colours with bold for the bright ones, 256 colours, and none.
TEST_F(TerminalDrawingTest, ALongRandomRunLeavesNoStaleCell) {
  for (const char* name : {"linux", "screen-256color", "vt100"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Open(name)) << "no terminal description for " << name;
    RandomRunShowsWhatAFullRedrawShows();
  }
}

// On a terminal larger than the game, the game keeps to its 80 x 25 at the top left, and rows
// that scroll in never take the game's colours past its right edge.
TEST_F(TerminalDrawingTest, ALargerTerminalKeepsItsOwnBlanksAroundTheGame) {
  ASSERT_TRUE(Open("linux", 100, 30)) << "no terminal description for linux";
  RandomRunShowsWhatAFullRedrawShows();
}

}  // namespace
}  // namespace kob::con
