// The editing keys at the real program's prompt, as each usual terminal sends them, under the
// terminal description that TERM names (which often lists other sequences, or none): the
// cursor moves, and no sequence opens the quit question or leaves its letters on the line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/terminal/pty_program.h"

namespace kob::testing {
namespace {

struct Terminal {
  const char* name;
  const char* term;  // what TERM says
  const char* home;
  const char* end;
  const char* left;
  const char* ctrlLeft;
  const char* del;
};

void PrintTo(const Terminal& t, std::ostream* out) {
  *out << t.name;
}

const Terminal kTerminals[] = {
    {"TmuxUnderXterm256", "xterm-256color", "\033[1~", "\033[4~", "\033[D", "\033[1;5D", "\033[3~"},
    {"XtermApplicationMode", "xterm", "\033OH", "\033OF", "\033OD", "\033[1;5D", "\033[3~"},
    {"VteNormalMode", "xterm-256color", "\033[H", "\033[F", "\033[D", "\033[1;5D", "\033[3~"},
    {"Screen", "screen", "\033[1~", "\033[4~", "\033OD", "\033[1;5D", "\033[3~"},
    {"TmuxUnderItsOwnName", "tmux-256color", "\033[1~", "\033[4~", "\033OD", "\033[1;5D",
     "\033[3~"},
    {"Rxvt", "rxvt", "\033[7~", "\033[8~", "\033[D", "\033Od", "\033[3~"},
    {"RxvtUnicodeShiftedHome", "rxvt-unicode", "\033[7$", "\033[8^", "\033[d", "\033Od", "\033[3~"},
    // The Linux console has no Ctrl+Left of its own: Home stands in for it.
    {"LinuxConsole", "linux", "\033[1~", "\033[4~", "\033[D", "\033[1~", "\033[3~"},
    {"OldXtermUnderVt100", "vt100", "\033[1~", "\033[4~", "\033OD", "\033O5D", "\033[3~"},
    {"XtermUnderLinuxDescription", "linux", "\033OH", "\033OF", "\033OD", "\033[1;5D", "\033[3~"},
    {"ModifiedKeysUnderVt220", "vt220", "\033[1;2H", "\033[1;5F", "\033[1;2D", "\033[1;6D",
     "\033[3;5~"},
};

class TerminalKeysTest : public ::testing::TestWithParam<Terminal> {};

// "look", Home, x, End, y (xlooky), Alt+X, F5, Page Up and a pasted text's brackets (none of
// which may do anything), Ctrl+Left, z (zxlooky), Home, Del (xlooky), End, Left, w: the command
// is "xlookwy", which nobody understands, and the reply says so with that word.
TEST_P(TerminalKeysTest, EditingKeysMoveTheCursorAndOtherSequencesDoNothing) {
  const Terminal& t = GetParam();
  GameDirectory directory;
  PtyProgram game(KOB_GAME_BINARY, directory.Path(), 80, 25, t.term);
  if (!game.Started()) GTEST_SKIP() << "no pseudo-terminal could be opened here (forkpty failed)";
  ASSERT_TRUE(BringTo(game, Waiting::kPrompt)) << game.Output();
  const std::size_t mark = game.Output().size();
  const std::string keys[] = {"look",     t.home,    "x",         t.end,       "y",        "\033x",
                              "\033[15~", "\033[5~", "\033[200~", "\033[201~", t.ctrlLeft, "z",
                              t.home,     t.del,     t.end,       t.left,      "w",        "\r"};
  for (const std::string& key : keys) {
    game.Type(key);
    game.Settle(60);  // each key on its own, as a player types
  }
  EXPECT_TRUE(game.WaitFor("xlookwy\"", mark)) << "the command was not xlookwy";
  EXPECT_EQ(game.Output().find("(Y/N)", mark), std::string::npos) << "the quit question opened";
  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Finish());
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalKeysTest, ::testing::ValuesIn(kTerminals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kob::testing
