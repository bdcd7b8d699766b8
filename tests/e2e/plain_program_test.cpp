// The real program in plain text, run from a script on its standard input as a player's
// script or a bug report would run it: its lines, its status line, its exit code, and the
// same game again from the same seed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kob {
namespace {

// The way out of the dungeon: the torch from the lookout, the tape, and PULL.
constexpr std::string_view kOutOfTheDungeon = "b\nn\nu\nn\ntake torch\ns\nd\ns\ntake tape\npull\n";

struct Outcome {
  int code = -1;
  std::string out, err;
};

class PlainProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kob-plain-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  // Runs the program in the temporary directory with `input` on its standard input.
  Outcome Play(std::string_view input, const std::string& options = "--seed 7") {
    std::ofstream(directory_ / "input.txt", std::ios::binary) << input;
    std::string command = "cd '" + directory_.string() + "' && '" KOB_GAME_PROGRAM "' " + options +
                          " < input.txt > out.txt 2> err.txt";
    int status = std::system(command.c_str());
    Outcome run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Read("out.txt");
    run.err = Read("err.txt");
    return run;
  }
  std::string Read(const std::string& name) const {
    std::ifstream file(directory_ / name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::string Directory() const { return directory_.string(); }

 private:
  std::filesystem::path directory_;
};

bool HasLine(const std::string& text, std::string_view line) {
  return ("\n" + text).find("\n" + std::string(line) + "\n") != std::string::npos;
}

// The output without the two lines of the session's times, which come from the clock.
std::string WithoutTimes(const std::string& text) {
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("Session started") || line.starts_with("Session finished")) continue;
    kept += line + "\n";
  }
  return kept;
}

TEST_F(PlainProgram, PlaysOutOfTheDungeonAndEndsAtTheEndOfTheInput) {
  Outcome run = Play(kOutOfTheDungeon);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  for (std::string_view line : {"b", "> n", "> take torch", "You pick up the torch.", "> pull"})
    EXPECT_TRUE(HasLine(run.out, line)) << line << "\n" << run.out;
  // The status line, on a line of its own, before the first prompt and after the escape.
  EXPECT_NE(run.out.find("\nDungeon"), std::string::npos);
  std::size_t square = run.out.find("\nTown Square ");
  ASSERT_NE(square, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Score:10\n", square), std::string::npos);
  // The end of the input: the score and the farewell, as after QUIT.
  EXPECT_NE(run.out.find("You scored 10 points", square), std::string::npos);
  EXPECT_NE(run.out.find("Session finished"), std::string::npos);
  // No screen control, no pager, and the code page's glyphs in UTF-8.
  EXPECT_EQ(run.out.find('\x1B'), std::string::npos);
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
  EXPECT_EQ(run.out.find("<MORE>"), std::string::npos);
  EXPECT_NE(run.out.find("\u2588\u2588\u2588"), std::string::npos) << "the title's blocks";
  EXPECT_FALSE(std::filesystem::exists(Directory() + "/KOB.000"));
}

TEST_F(PlainProgram, TheSameSeedAndCommandsGiveTheSameGameAnotherSeedAnother) {
  const std::string waits = "b\nwait\nwait\nwait\nwait\nwait\nwait\nwait\nwait\n";
  Outcome first = Play(waits, "--seed 11");
  Outcome again = Play(waits, "--seed=11");
  Outcome other = Play(waits, "--seed 12");
  ASSERT_EQ(first.code, 0);
  EXPECT_EQ(WithoutTimes(first.out), WithoutTimes(again.out));
  EXPECT_NE(WithoutTimes(first.out), WithoutTimes(other.out));
}

// The walkthrough's commands, written down as it typed them, played on the real program: the
// same seed wins the same game, so the whole game works piped through plain text too.
TEST_F(PlainProgram, WinsTheWholeGameWithTheWalkthroughsCommands) {
  std::ifstream file(KOB_WALKTHROUGH_COMMANDS, std::ios::binary);
  ASSERT_TRUE(file) << KOB_WALKTHROUGH_COMMANDS;
  std::stringstream commands;
  commands << file.rdbuf();
  Outcome run = Play("b\n" + commands.str(), "--seed 1");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("You scored 2255 points out of a possible 2400, which is 93%"),
            std::string::npos)
      << run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 3000));
}

// HINT before every command of the walkthrough but the winning one: the list, the first hint
// of question A while it is listed, and back (an Enter left over is an empty line at the
// prompt, which is no command). It costs no time and draws nothing, so the same seed still
// wins the same game.
TEST_F(PlainProgram, HintBeforeEveryWalkthroughCommandChangesNothing) {
  std::ifstream file(KOB_WALKTHROUGH_COMMANDS, std::ios::binary);
  ASSERT_TRUE(file) << KOB_WALKTHROUGH_COMMANDS;
  std::string input = "b\n", last;
  int hints = 0, inTheDungeon = 0;  // HINTs while question A, the dungeon's, is listed
  for (std::string line; std::getline(file, line);) {
    if (!last.empty()) {
      input += "hint\na\n\n\n" + last + "\n";
      ++hints;
      if (inTheDungeon == 0 && last.starts_with("pull")) inTheDungeon = hints;  // A's last turn
    }
    last = line;
  }
  input += last + "\n";
  Outcome run = Play(input, "--seed 1");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("You scored 2255 points out of a possible 2400, which is 93%"),
            std::string::npos)
      << run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 3000));
  int lists = 0;
  for (auto at = run.out.find("QUESTIONS YOU MIGHT BE ASKING"); at != std::string::npos;
       at = run.out.find("QUESTIONS YOU MIGHT BE ASKING", at + 1))
    ++lists;
  EXPECT_EQ(lists, hints + inTheDungeon)
      << "each HINT shows the list, and again after the dungeon's hint while A chooses it";
}

TEST_F(PlainProgram, EndsCleanlyWhereverTheInputEnds) {
  struct Case {
    const char* name;
    std::string_view input;
    std::string_view lastWords;  // printed before the end
  } cases[] = {
      {"closed at once", "", "Rest of the world"},
      {"at the country question", "\n\n", "Rest of the world"},
      {"at the first prompt", "b\n", "You scored 0 points"},
      {"at QUIT's question", "b\nquit\n", "You scored 0 points"},
      {"at the question whether to play again", "b\nquit\ny\n", "Session finished"},
      {"in the help menu", "b\nhelp\n", "You scored 0 points"},
      {"at the save file's name", "b\nsave\ny\n", "You scored 0 points"},
  };
  for (const Case& c : cases) {
    Outcome run = Play(c.input);
    EXPECT_EQ(run.code, 0) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
    EXPECT_NE(run.out.find(c.lastWords), std::string::npos) << c.name << "\n" << run.out;
  }
}

TEST_F(PlainProgram, OddInputIsCutOrLeftOutWithANote) {
  Outcome run = Play("b\n" + std::string(10000, 'z') + "\ntake \xFF\xFEtorch\n");
  EXPECT_EQ(run.code, 0);
  // The editor keeps 64 characters of a command.
  EXPECT_TRUE(HasLine(run.out, "> " + std::string(64, 'z'))) << run.out;
  EXPECT_TRUE(HasLine(run.out, "> take torch")) << run.out;
  EXPECT_EQ(run.err,
            "molverane-kob: line 3 of the input is not all UTF-8; the odd bytes were left out\n");
}

TEST_F(PlainProgram, TheTranscriptHoldsWhatWasPrinted) {
  Outcome run = Play(kOutOfTheDungeon, "--seed 7 --transcript game.txt");
  EXPECT_EQ(run.code, 0);
  std::string transcript = Read("game.txt");
  // The same text as standard output, but for the country's answer, which only the output
  // shows, and the blank after a prompt that the input left unanswered.
  std::string out = run.out;
  out.erase(out.find("\nb\n"), 2);
  out.replace(out.rfind("\n> \n"), 4, "\n>\n");
  EXPECT_EQ(transcript, out);
}

TEST_F(PlainProgram, HelpVersionAndAWrongCommandLine) {
  struct Case {
    std::string options;
    int code;
    std::string_view out, err;
  } cases[] = {
      {"--help", 0, "Usage: molverane-kob [OPTION]...\n", ""},
      {"--version", 0, "Molverane Kob 4.03\nBuild: ", ""},
      {"--seed", 2, "", "molverane-kob: --seed needs a value\nTry 'molverane-kob --help'"},
      {"--frobnicate", 2, "", "molverane-kob: unknown option '--frobnicate'\n"},
      {"--transcript /nonexistent/dir/t.txt", 2, "",
       "molverane-kob: cannot open the transcript file '/nonexistent/dir/t.txt': No such file"},
  };
  for (const Case& c : cases) {
    Outcome run = Play("b\n", c.options);
    EXPECT_EQ(run.code, c.code) << c.options;
    EXPECT_TRUE(run.out.starts_with(c.out)) << c.options << ": " << run.out;
    EXPECT_TRUE(run.err.starts_with(c.err)) << c.options << ": " << run.err;
    if (c.out.empty()) {
      EXPECT_EQ(run.out, "") << c.options;
    }
  }
}

}  // namespace
}  // namespace kob
