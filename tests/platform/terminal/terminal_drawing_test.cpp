// The terminal front end draws only the cells that changed, yet never leaves a stale one: after
// a long run of random changes, each shown as it happens, what curses has put on the terminal
// is what a fresh front end puts there by drawing every cell.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/screen.h"
#include "platform/terminal/terminal_front_end.h"
#include "support/random_screen_change.h"

namespace kob::con {
namespace {

// One cell as curses last sent it to the terminal.
struct Sent {
  wchar_t glyph;
  attr_t attributes;
  short pair;
  friend bool operator==(const Sent&, const Sent&) = default;
};

// Curses screens of 80 x 25 that write to nowhere.
class TerminalDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"TERM", "LINES", "COLUMNS", "NO_COLOR"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    unsetenv("NO_COLOR");
    out_ = std::fopen("/dev/null", "w");
    in_ = std::fopen("/dev/null", "r");
  }
  void TearDown() override {
    Close();
    std::fclose(out_);
    std::fclose(in_);
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

  // A curses screen on the terminal description `name`; false when it is not installed.
  bool Open(const char* name) {
    Close();
    setenv("TERM", name, 1);
    terminal_ = newterm(name, out_, in_);
    return terminal_ != nullptr;
  }
  void Close() {
    if (terminal_ == nullptr) return;
    endwin();
    delscreen(terminal_);
    terminal_ = nullptr;
  }

  // What curses believes the terminal shows, cell by cell.
  static std::vector<Sent> SentToTheTerminal() {
    std::vector<Sent> cells;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        cchar_t character;
        mvwin_wch(curscr, y, x, &character);
        wchar_t glyph[CCHARW_MAX + 1] = {};
        attr_t attributes = 0;
        short pair = 0;
        getcchar(&character, glyph, &attributes, &pair, nullptr);
        cells.push_back({glyph[0], static_cast<attr_t>(attributes & ~A_COLOR), pair});
      }
    }
    return cells;
  }

  // A long random run of changes, each shown; then a fresh front end draws every cell.
  static void RandomRunShowsWhatAFullRedrawShows() {
    testing::RandomDraws draws(13);
    Screen screen;
    TerminalFrontEnd frontEnd;
    for (int step = 0; step < 3000; ++step) {
      const int kind = draws.Below(8);
      testing::MakeScreenChange(
          screen,
          kind <= 4 ? static_cast<testing::ScreenChange>(kind) : testing::ScreenChange::kText,
          draws);
      frontEnd.Present(screen);
    }
    const std::vector<Sent> incremental = SentToTheTerminal();

    // The glyphs are the screen's (the terminal's last cell aside, which curses may not write).
    for (int i = 0; i + 1 < kScreenWidth * kScreenHeight; ++i) {
      const Cell& cell = screen.At(i % kScreenWidth + 1, i / kScreenWidth + 1);
      ASSERT_EQ(incremental[i].glyph, static_cast<wchar_t>(Cp437ToUnicode(cell.byte)))
          << "cell " << i % kScreenWidth + 1 << "," << i / kScreenWidth + 1;
    }
    // A front end that has drawn nothing yet draws every cell: colours and all, nothing changes.
    TerminalFrontEnd fresh;
    fresh.Present(screen);
    const std::vector<Sent> full = SentToTheTerminal();
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
      ASSERT_EQ(incremental[i], full[i])
          << "cell " << i % kScreenWidth + 1 << "," << i / kScreenWidth + 1;
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  SCREEN* terminal_ = nullptr;
};

// Terminals without a cursor-style sequence (which would go to standard output), one for each
// way of showing colours: 8 colours lending pair 0, 256 colours, and none.
TEST_F(TerminalDrawingTest, ALongRandomRunLeavesNoStaleCell) {
  for (const char* name : {"linux", "screen-256color", "vt100"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Open(name)) << "no terminal description for " << name;
    RandomRunShowsWhatAFullRedrawShows();
  }
}

}  // namespace
}  // namespace kob::con
