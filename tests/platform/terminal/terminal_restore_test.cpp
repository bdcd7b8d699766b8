// The real program in a pseudo-terminal: whatever signal ends it, wherever it waits (the
// <MORE> pause, the prompt, the quit question), however small the window was made, the
// terminal comes back as it was (the same stty modes, the cursor shown, the alternate screen
// left) and the exit status says what happened.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/terminal/pty_program.h"

namespace kob::testing {
namespace {

// The sequences of the xterm-256color description that the checks look for.
constexpr std::string_view kEnterAlternateScreen = "\033[?1049h";
constexpr std::string_view kLeaveAlternateScreen = "\033[?1049l";
constexpr std::string_view kHideCursor = "\033[?25l";
constexpr std::string_view kShowCursor = "\033[?25h";
constexpr std::string_view kRestoreCursorStyle = "\033[2 q";
constexpr std::string_view kOverwriteCursorStyle = "\033[1 q";
constexpr std::string_view kNormalCursorStyle = "\033[3 q";

std::size_t Last(const std::string& output, std::string_view sequence) {
  std::size_t at = output.rfind(sequence);
  return at == std::string::npos ? 0 : at + 1;  // 0: never sent
}

// What is wrong with the terminal as the program's output left it; empty when nothing is.
std::string WhatIsLeftWrong(const std::string& output) {
  std::string wrong;
  if (Last(output, kEnterAlternateScreen) == 0) wrong += "the game never took the screen; ";
  if (Last(output, kLeaveAlternateScreen) < Last(output, kEnterAlternateScreen)) {
    wrong += "the alternate screen was not left; ";
  }
  if (Last(output, kShowCursor) < Last(output, kHideCursor)) wrong += "the cursor is hidden; ";
  std::size_t style =
      std::max(Last(output, kOverwriteCursorStyle), Last(output, kNormalCursorStyle));
  if (Last(output, kRestoreCursorStyle) < style) wrong += "the cursor keeps the game's style; ";
  return wrong;
}

// The window is made too small (the notice asks for 80 x 25) and, if so, brought back.
bool ResizeWhileWaiting(PtyProgram& game, Resize resize) {
  if (resize == Resize::kNone) return true;
  std::size_t mark = game.Output().size();
  game.Resize(60, 20);
  if (!game.WaitFor("80 x 25", mark)) return false;
  game.Settle();
  if (resize == Resize::kSmallerAndBack) {
    game.Resize(80, 25);
    game.Settle();
  }
  return true;
}

struct SignalCase {
  const char* name;
  Waiting where;
  Resize resize;
  int signal;
  int status;  // as the shell reports it
};

void PrintTo(const SignalCase& c, std::ostream* out) {
  *out << c.name;
}

class TerminalRestoreTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(TerminalRestoreTest, ComesBackAndTheStatusTellsTheSignal) {
  const SignalCase& c = GetParam();
  GameDirectory directory;
  PtyProgram game(KOB_GAME_BINARY, directory.Path(), 80, 25);
  if (!game.Started()) GTEST_SKIP() << "no pseudo-terminal could be opened here (forkpty failed)";
  ASSERT_TRUE(BringTo(game, c.where)) << game.Output();
  ASSERT_TRUE(ResizeWhileWaiting(game, c.resize)) << game.Output();
  game.Signal(c.signal);
  ASSERT_TRUE(game.Finish()) << "the game did not end on the signal";
  EXPECT_EQ(game.Noted("status"), std::to_string(c.status));
  EXPECT_FALSE(game.Noted("stty-before").empty());
  EXPECT_EQ(game.Noted("stty-after"), game.Noted("stty-before"));
  EXPECT_EQ(WhatIsLeftWrong(game.Output()), "");
}

const SignalCase kSignalCases[] = {
    {"TermAtMore", Waiting::kMorePause, Resize::kNone, SIGTERM, 128 + SIGTERM},
    {"HupAtMore", Waiting::kMorePause, Resize::kNone, SIGHUP, 128 + SIGHUP},
    {"IntAtMore", Waiting::kMorePause, Resize::kNone, SIGINT, 128 + SIGINT},
    {"QuitAtMore", Waiting::kMorePause, Resize::kNone, SIGQUIT, 128 + SIGQUIT},
    {"TermAtPrompt", Waiting::kPrompt, Resize::kNone, SIGTERM, 128 + SIGTERM},
    {"HupAtPrompt", Waiting::kPrompt, Resize::kNone, SIGHUP, 128 + SIGHUP},
    {"IntAtPrompt", Waiting::kPrompt, Resize::kNone, SIGINT, 128 + SIGINT},
    {"QuitAtPrompt", Waiting::kPrompt, Resize::kNone, SIGQUIT, 128 + SIGQUIT},
    {"TermAtQuitQuestion", Waiting::kQuitQuestion, Resize::kNone, SIGTERM, 128 + SIGTERM},
    {"HupAtQuitQuestion", Waiting::kQuitQuestion, Resize::kNone, SIGHUP, 128 + SIGHUP},
    {"IntAtQuitQuestion", Waiting::kQuitQuestion, Resize::kNone, SIGINT, 128 + SIGINT},
    {"QuitAtQuitQuestion", Waiting::kQuitQuestion, Resize::kNone, SIGQUIT, 128 + SIGQUIT},
    // With the window too small, and after it was made large again.
    {"TermAtMoreTooSmall", Waiting::kMorePause, Resize::kSmaller, SIGTERM, 128 + SIGTERM},
    {"HupAtPromptTooSmall", Waiting::kPrompt, Resize::kSmaller, SIGHUP, 128 + SIGHUP},
    {"IntAtQuitQuestionTooSmall", Waiting::kQuitQuestion, Resize::kSmaller, SIGINT, 128 + SIGINT},
    {"QuitAtMoreResized", Waiting::kMorePause, Resize::kSmallerAndBack, SIGQUIT, 128 + SIGQUIT},
    {"TermAtPromptResized", Waiting::kPrompt, Resize::kSmallerAndBack, SIGTERM, 128 + SIGTERM},
    {"HupAtQuitQuestionResized", Waiting::kQuitQuestion, Resize::kSmallerAndBack, SIGHUP,
     128 + SIGHUP},
    // A crash in the game: the terminal is given back before it dies of the signal.
    {"AbortAtPrompt", Waiting::kPrompt, Resize::kNone, SIGABRT, 128 + SIGABRT},
    {"SegfaultAtQuitQuestion", Waiting::kQuitQuestion, Resize::kNone, SIGSEGV, 128 + SIGSEGV},
    {"AbortAtMoreTooSmall", Waiting::kMorePause, Resize::kSmaller, SIGABRT, 128 + SIGABRT},
};

INSTANTIATE_TEST_SUITE_P(Signals, TerminalRestoreTest, ::testing::ValuesIn(kSignalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Standard input that is not the terminal (here at its end from the start) makes the game play
// in plain text on its own: it never takes the screen, ends as a player who quits does, and
// leaves the terminal's modes as they were.
TEST(TerminalRestore, AKeyboardAtItsEndPlaysInPlainTextAndLeavesTheTerminalAlone) {
  GameDirectory directory;
  PtyProgram game(KOB_GAME_BINARY, directory.Path(), 80, 25, "xterm-256color", "/dev/null");
  if (!game.Started()) GTEST_SKIP() << "no pseudo-terminal could be opened here (forkpty failed)";
  ASSERT_TRUE(game.Finish()) << "the game still waits for keys that cannot come";
  EXPECT_EQ(game.Noted("status"), "0");
  EXPECT_EQ(game.Noted("stty-after"), game.Noted("stty-before"));
  EXPECT_EQ(game.Output().find("\x1b[?1049h"), std::string::npos) << "the screen was taken";
}

// Stopped (Ctrl-Z, or SIGTSTP from outside) and resumed with SIGCONT: while stopped the
// terminal is the shell's again (lines, echo, the normal screen); after it, the game takes it
// back, redraws, and goes on taking keys where it was.
struct StopCase {
  const char* name;
  Waiting where;
  bool byKey;
  bool resizedWhileStopped;  // made smaller and back, which the game hears of on resuming
};

void PrintTo(const StopCase& c, std::ostream* out) {
  *out << c.name;
}

class StopAndResumeTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopAndResumeTest, TheShellGetsTheTerminalAndTheGameGetsItBack) {
  const StopCase& c = GetParam();
  GameDirectory directory;
  PtyProgram game(KOB_GAME_BINARY, directory.Path(), 80, 25);
  if (!game.Started()) GTEST_SKIP() << "no pseudo-terminal could be opened here (forkpty failed)";
  ASSERT_TRUE(BringTo(game, c.where)) << game.Output();
  std::size_t mark = game.Output().size();
  if (c.byKey) {
    game.Type("\x1a");
  } else {
    game.Signal(SIGTSTP);
  }
  ASSERT_TRUE(game.GameStopped());
  game.Settle(100);
  termios stopped = game.Modes();
  EXPECT_NE(stopped.c_lflag & ICANON, 0u) << "the shell gets whole lines back";
  EXPECT_NE(stopped.c_lflag & ECHO, 0u);
  EXPECT_NE(game.Output().find(kLeaveAlternateScreen, mark), std::string::npos);
  if (c.resizedWhileStopped) {
    game.Resize(60, 20);
    game.Resize(80, 25);
  }
  mark = game.Output().size();
  game.Signal(SIGCONT);
  ASSERT_TRUE(game.WaitFor(kEnterAlternateScreen, mark)) << "the game takes the screen again";
  game.Settle();
  termios resumed = game.Modes();
  EXPECT_EQ(resumed.c_lflag & (ICANON | ECHO), 0u) << "keys one at a time, unechoed, again";
  // The game goes on where it was: the pause, the prompt or the question takes its answer.
  mark = game.Output().size();
  if (c.where == Waiting::kMorePause) {
    game.Type("\r");
    EXPECT_TRUE(game.WaitFor("Score:", mark)) << game.Output().substr(mark);
  } else {
    if (c.where == Waiting::kQuitQuestion) game.Type("n\r");
    game.Type("look\r");
    EXPECT_TRUE(game.WaitFor("too dark to see", mark)) << game.Output().substr(mark);
  }
  game.Signal(SIGTERM);
  ASSERT_TRUE(game.Finish());
  EXPECT_EQ(game.Noted("status"), std::to_string(128 + SIGTERM));
  EXPECT_EQ(game.Noted("stty-after"), game.Noted("stty-before"));
  EXPECT_EQ(WhatIsLeftWrong(game.Output()), "");
}

const StopCase kStopCases[] = {
    {"CtrlZAtPrompt", Waiting::kPrompt, true, false},
    {"TstpAtMore", Waiting::kMorePause, false, false},
    {"TstpAtQuitQuestion", Waiting::kQuitQuestion, false, false},
    {"CtrlZAtQuitQuestionResizedWhileStopped", Waiting::kQuitQuestion, true, true},
    {"TstpAtPromptResizedWhileStopped", Waiting::kPrompt, false, true},
};

INSTANTIATE_TEST_SUITE_P(Stops, StopAndResumeTest, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kob::testing
