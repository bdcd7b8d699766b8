// The real program in pseudo-terminals, as a person plays it: two games at once in one
// directory never touch each other's autosave, a link planted where the autosave goes is
// never followed (seen from the file it points to), a file name typed in another script is
// refused, and leaving HINT brings back the screen that was there.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/terminal/pty_program.h"
#include "support/ansi_screen.h"

namespace kob::testing {
namespace {

namespace fs = std::filesystem;

// Types a command and waits for the text that its reply shows, then for the prompt's quiet.
bool Play(PtyProgram& game, const std::string& command, const char* shows) {
  const std::size_t mark = game.Output().size();
  game.Type(command + "\r");
  if (!game.WaitFor(shows, mark)) return false;
  game.Settle(150);
  return true;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a terminal of 80 x 25 shows after everything the program wrote, row by row.
std::string ScreenOf(const PtyProgram& game) {
  AnsiScreen screen(80, 25, true);
  screen.Feed(game.Output());
  std::string text;
  for (int y = 1; y <= 25; ++y) {
    std::string row;
    for (int x = 1; x <= 80; ++x) {
      const char32_t glyph = screen.At(x, y).glyph;
      row += glyph < 128 ? static_cast<char>(glyph) : '?';
    }
    text += row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
  }
  return text;
}

// Game A plays on while game B starts, plays and quits in the same directory: B is not offered
// A's game, keeps itself beside it and says so, and its QUIT leaves A's autosave alone. When
// A's window closes, the next start offers A's game, where A left it.
TEST(AutosaveInATerminal, TwoGamesInOneDirectoryKeepToTheirOwnAutosaves) {
  GameDirectory directory;
  const fs::path first = fs::path(directory.Path()) / "kob-autosave.dat";
  const fs::path second = fs::path(directory.Path()) / "kob-autosave-2.dat";
  PtyProgram a(KOB_GAME_BINARY, directory.Path(), 80, 25);
  if (!a.Started()) GTEST_SKIP() << "no pseudo-terminal could be opened here (forkpty failed)";
  ASSERT_TRUE(BringTo(a, Waiting::kPrompt)) << a.Output();
  ASSERT_TRUE(Play(a, "n", "south or up"));
  ASSERT_TRUE(Play(a, "u", "Foot of Glacier"));
  ASSERT_TRUE(fs::exists(first));
  const std::string kept = Contents(first);
  {
    PtyProgram b(KOB_GAME_BINARY, directory.Path(), 80, 25);
    ASSERT_TRUE(BringTo(b, Waiting::kPrompt)) << "B was asked something: " << b.Output();
    EXPECT_EQ(b.Output().find("left off?"), std::string::npos) << "B was offered A's game";
    EXPECT_NE(b.Output().find("kob-autosave-2.dat"), std::string::npos) << b.Output();
    ASSERT_TRUE(Play(b, "look", "north"));
    EXPECT_TRUE(fs::exists(second));
    EXPECT_TRUE(Play(b, "quit", "(Y/N)"));
    EXPECT_TRUE(Play(b, "y", "play again"));
    EXPECT_FALSE(fs::exists(second)) << "B's own autosave stays after its QUIT";
    EXPECT_EQ(Contents(first), kept) << "B's game touched A's autosave";
    b.Signal(SIGTERM);
    EXPECT_TRUE(b.Finish());
  }
  a.Signal(SIGHUP);
  ASSERT_TRUE(a.Finish());
  EXPECT_EQ(Contents(first), kept);

  PtyProgram c(KOB_GAME_BINARY, directory.Path(), 80, 25);
  ASSERT_TRUE(BringTo(c, Waiting::kMorePause)) << c.Output();
  std::size_t mark = c.Output().size();
  c.Type("\r");
  ASSERT_TRUE(c.WaitFor("left off?", mark) && c.WaitFor("(Y/N)", mark)) << c.Output();
  c.Settle(150);
  mark = c.Output().size();
  c.Type("y\r");
  EXPECT_TRUE(c.WaitFor("Foot of Glacier", mark)) << c.Output().substr(mark);
  c.Signal(SIGTERM);
  EXPECT_TRUE(c.Finish());
}

// Somebody who can write to the directory has made kob-autosave.dat a link to another file.
// The game never writes to that file and never removes the link, however it ends.
TEST(AutosaveInATerminal, APlantedLinkIsNeverFollowed) {
  GameDirectory directory;
  const fs::path target = fs::path(directory.Path()) / "victim" / "notes.txt";
  fs::create_directory(target.parent_path());
  const std::string notes = "my private notes, which no game should touch\n";
  std::ofstream(target, std::ios::binary) << notes;
  const fs::path link = fs::path(directory.Path()) / "kob-autosave.dat";
  fs::create_symlink(target, link);
  PtyProgram game(KOB_GAME_BINARY, directory.Path(), 80, 25);
  if (!game.Started()) GTEST_SKIP() << "no pseudo-terminal could be opened here (forkpty failed)";
  ASSERT_TRUE(BringTo(game, Waiting::kPrompt)) << game.Output();
  EXPECT_EQ(game.Output().find("left off?"), std::string::npos) << "a link offered as a game";
  ASSERT_TRUE(Play(game, "n", "south or up"));
  EXPECT_EQ(Contents(target), notes);
  ASSERT_TRUE(Play(game, "quit", "(Y/N)"));
  ASSERT_TRUE(Play(game, "y", "play again"));
  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Finish());
  EXPECT_EQ(Contents(target), notes);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), target);
}

// A name typed in Cyrillic letters, which the game's character set does not have: refused
// with a reply, and the default save is not written in its place.
TEST(AutosaveInATerminal, AFileNameInAnotherScriptIsRefused) {
  GameDirectory directory;
  const fs::path save = fs::path(directory.Path()) / "KOB.DAT";
  std::ofstream(save, std::ios::binary) << "the earlier save\r\n";
  PtyProgram game(KOB_GAME_BINARY, directory.Path(), 80, 25);
  if (!game.Started()) GTEST_SKIP() << "no pseudo-terminal could be opened here (forkpty failed)";
  ASSERT_TRUE(BringTo(game, Waiting::kPrompt)) << game.Output();
  ASSERT_TRUE(Play(game, "save", "(Y/N)"));
  ASSERT_TRUE(Play(game, "y", "Filename"));
  ASSERT_TRUE(Play(game, "\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB", "plain letters"))
      << game.Output().substr(game.Output().size() - 400);
  EXPECT_EQ(Contents(save), "the earlier save\r\n");
  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Finish());
}

// The full screen after HINT: the room described before it is still on the screen, with the
// command and the line that the hints are put away below it.
TEST(AutosaveInATerminal, LeavingHintBringsBackTheScreen) {
  GameDirectory directory;
  // The Linux console: a terminal whose every sequence the test's own terminal reads.
  PtyProgram game(KOB_GAME_BINARY, directory.Path(), 80, 25, "linux");
  if (!game.Started()) GTEST_SKIP() << "no pseudo-terminal could be opened here (forkpty failed)";
  ASSERT_TRUE(BringTo(game, Waiting::kPrompt)) << game.Output();
  ASSERT_TRUE(Play(game, "look", "north"));
  ASSERT_TRUE(Play(game, "hint", "QUESTIONS"));
  ASSERT_TRUE(Play(game, "", "put the hints away"));
  const std::string screen = ScreenOf(game);
  if (std::getenv("KOB_SHOW_SCREEN")) std::printf("%s", screen.c_str());  // for a person to read
  EXPECT_NE(screen.find("> look"), std::string::npos) << screen;
  EXPECT_NE(screen.find("The only way to go from here is north."), std::string::npos) << screen;
  EXPECT_NE(screen.find("> hint\nYou put the hints away."), std::string::npos) << screen;
  EXPECT_EQ(screen.find("QUESTIONS"), std::string::npos) << screen;
  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Finish());
}

}  // namespace
}  // namespace kob::testing
