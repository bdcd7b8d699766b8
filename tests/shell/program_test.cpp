// The program's start: --help, --version and a wrong command line answer without touching the
// terminal; plain text is chosen when it must be; the seed and the transcript take effect.
#include "shell/program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/state.h"
#include "platform/console.h"
#include "platform/system.h"
#include "support/fresh_program.h"

namespace kob::shell {
namespace {

// Which presentation ran, and the draws the game made.
std::string ran;
// Stays at -1 until Game runs, so a leftover -1 shows that neither presentation started the game.
// SetUp puts it back for each test.
int drawn = -1;

// Each presentation records its name in ran, runs the game it is handed and returns 0. A test
// reads ran to learn which one RunProgram chose; an empty ran means neither ran.
int FullScreen(void (*game)()) {
  ran = "full screen";
  game();
  return 0;
}
int PlainText(void (*game)()) {
  ran = "plain text";
  game();
  return 0;
}
// Randomize comes before the single draw, so drawn shows whatever seed RunProgram set up. The
// window and the written line give the transcript test its text.
void Game() {
  sys::Randomize();
  drawn = sys::Random(1000000);
  con::Window(1, 1, con::kScreenWidth, con::kScreenHeight);
  con::Write("Hello from the game.");
  con::WriteLine();
}

// Deleter for unique_ptr, so each temporary or opened file is closed when its pointer goes out of
// scope.
struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
// The rewind is needed because RunProgram leaves the position at the end of what it wrote. The
// text is then read byte by byte until EOF.
std::string ContentOf(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

class ProgramTest : public ::testing::Test {
 protected:
  // Clearing ran and drawn keeps an earlier test's result from passing for this one's.
  void SetUp() override {
    testing::FreshProgram();
    con::ResetScreen();
    ran.clear();
    drawn = -1;
  }
  void TearDown() override { sys::ResetForTests(); }

  // Both terminal flags take the value of terminals. Output and errors go to temporary files whose
  // text is left in out_ and err_ before the files close on return.
  int Start(std::vector<std::string_view> arguments, bool terminals = true,
            const char* term = "xterm") {
    std::unique_ptr<std::FILE, CloseFile> out(std::tmpfile()), err(std::tmpfile());
    // The fields are, in order: full screen, plain text, whether input is a terminal, whether
    // output is a terminal, and TERM.
    Presentations presentations{FullScreen, PlainText, terminals, terminals, term};
    int code = RunProgram(arguments, presentations, Game, out.get(), err.get());
    out_ = ContentOf(out.get());
    err_ = ContentOf(err.get());
    return code;
  }
  std::string out_, err_;
};

TEST_F(ProgramTest, HelpAndVersionAnswerWithoutStartingTheGame) {
  struct Case {
    std::string_view option;
    std::string_view shows;
  } cases[] = {
      {"--help", "Usage: molverane-kob"},
      {"-h", "--transcript=FILE"},
      {"--version", "Molverane Kob 4.03\nBuild: "},
      {"-V", "Molverane Kob 4.03"},
  };
  // Each option must return 0, write only to out, and leave ran empty.
  for (const Case& c : cases) {
    EXPECT_EQ(Start({c.option}), 0) << c.option;
    EXPECT_NE(out_.find(c.shows), std::string::npos) << c.option << ": " << out_;
    EXPECT_EQ(err_, "") << c.option;
    EXPECT_EQ(ran, "") << c.option;
  }
}

TEST_F(ProgramTest, AWrongCommandLineIsOneLineAndTheHintWithExitCode2) {
  // The parent directory is expected not to exist, so opening the file fails with "No such file or
  // directory", as the last case's message shows.
  std::string missing = (std::filesystem::temp_directory_path() / "kob-no-such-dir" / "t.txt");
  struct Case {
    std::vector<std::string_view> arguments;
    std::string firstLine;
  } cases[] = {
      {{"--bogus"}, "molverane-kob: unknown option '--bogus'"},
      {{"--seed", "many"},
       "molverane-kob: --seed needs a whole number from 0 to 4294967295, not 'many'"},
      {{"--transcript"}, "molverane-kob: --transcript needs a value"},
      {{"--transcript", missing},
       "molverane-kob: cannot open the transcript file '" + missing +
           "': No such file or directory"},
  };
  // Every wrong command line gives exit code 2, exactly its own line plus the help hint on err,
  // and nothing on out.
  for (const Case& c : cases) {
    EXPECT_EQ(Start(c.arguments), 2) << c.firstLine;
    EXPECT_EQ(err_, c.firstLine + "\nTry 'molverane-kob --help' for more information.\n");
    EXPECT_EQ(out_, "");
    EXPECT_EQ(ran, "") << "the terminal is not touched";
  }
}

TEST_F(ProgramTest, PlainTextWhenAskedOrWhenThereIsNoTerminalToDrawOn) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool terminals;
    const char* term;
    std::string_view expected;
  } cases[] = {
      {{}, true, "xterm-256color", "full screen"},
      {{"--plain"}, true, "xterm", "plain text"},
      {{}, false, "xterm", "plain text"},
      {{}, true, "dumb", "plain text"},
      {{}, true, "", "plain text"},
      {{}, true, nullptr, "plain text"},
  };
  // ran is cleared for each case because SetUp runs once per test, not once per case. A TERM of
  // "dumb", empty or null picks plain text, as do --plain and no terminal.
  for (const Case& c : cases) {
    ran.clear();
    EXPECT_EQ(Start(c.arguments, c.terminals, c.term), 0);
    EXPECT_EQ(ran, c.expected) << (c.term ? c.term : "no TERM");
  }
}

// The autosave is for a person at the keyboard: on when the commands come from a terminal
// (full screen, or plain text typed by hand), off for a pipe or a file and with --no-autosave.
TEST_F(ProgramTest, AutosaveOnlyWhenAPersonTypesAtATerminal) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool inputIsTerminal, outputIsTerminal;
    bool autosave;
  } cases[] = {
      {{}, true, true, true},
      {{"--plain"}, true, true, true},
      {{}, true, false, true},  // plain text, typed by hand, the output piped away
      {{}, false, true, false},
      {{"--seed", "7"}, false, false, false},
      {{"--no-autosave"}, true, true, false},
      {{"-n", "--plain"}, true, false, false},
  };
  for (const Case& c : cases) {
    // Autosave starts at the opposite of the expected value, so a pass proves RunProgram set it
    // rather than left it. Example: input from a terminal with output piped still expects true.
    run.Autosave = !c.autosave;
    std::unique_ptr<std::FILE, CloseFile> out(std::tmpfile()), err(std::tmpfile());
    Presentations presentations{FullScreen, PlainText, c.inputIsTerminal, c.outputIsTerminal,
                                "xterm"};
    EXPECT_EQ(RunProgram(c.arguments, presentations, Game, out.get(), err.get()), 0);
    EXPECT_EQ(run.Autosave, c.autosave)
        << c.arguments.size() << " arguments, input " << c.inputIsTerminal;
  }
}

// The dead ends are told unless the player asks for the game as unforgiving as it was made.
TEST_F(ProgramTest, DeadEndsAreToldUnlessUnforgiving) {
  const struct {
    std::vector<std::string_view> arguments;
    bool told;
  } cases[] = {{{}, true}, {{"--unforgiving"}, false}, {{"-u", "--plain"}, false}};
  for (const auto& c : cases) {
    // As with autosave, the starting value is inverted so the check proves RunProgram wrote it.
    run.TellDeadEnds = !c.told;
    std::unique_ptr<std::FILE, CloseFile> out(std::tmpfile()), err(std::tmpfile());
    Presentations presentations{FullScreen, PlainText, true, true, "xterm"};
    EXPECT_EQ(RunProgram(c.arguments, presentations, Game, out.get(), err.get()), 0);
    EXPECT_EQ(run.TellDeadEnds, c.told) << c.arguments.size() << " arguments";
  }
}

// Because Game calls Randomize, the seed must still decide the draw. "--seed 7" and "--seed=7"
// must match, while 8 must differ.
TEST_F(ProgramTest, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
  Start({"--seed", "7"});
  int first = drawn;
  Start({"--seed=7"});
  EXPECT_EQ(drawn, first);
  Start({"--seed", "8"});
  EXPECT_NE(drawn, first);
}

TEST_F(ProgramTest, TheTranscriptIsAppendedToTheFile) {
  // Any earlier copy is removed first. The inner block closes the file, so the earlier line is on
  // disk before RunProgram opens it.
  std::string path = (std::filesystem::temp_directory_path() / "kob-transcript-test.txt");
  std::filesystem::remove(path);
  {
    std::unique_ptr<std::FILE, CloseFile> earlier(std::fopen(path.c_str(), "w"));
    std::fputs("An earlier session.\n", earlier.get());
  }
  EXPECT_EQ(Start({"--transcript", path}), 0);
  std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "r"));
  ASSERT_TRUE(file);
  // The earlier session is still there, followed by the game's line, so the file was appended to,
  // not truncated.
  EXPECT_EQ(ContentOf(file.get()), "An earlier session.\nHello from the game.\n");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace kob::shell
