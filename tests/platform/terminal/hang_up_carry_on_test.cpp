// The real program in a pseudo-terminal that is closed in the middle of a game (SIGHUP, as when
// the window is shut): the next start in the same directory offers to carry on, and Y brings
// back the same room, score and inventory.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/terminal/pty_program.h"

namespace kob::testing {
namespace {

// Out of the dungeon with the torch and the tape: the Town Square, ten points.
constexpr const char* kOutOfTheDungeon[][2] = {
    {"n", "south or up"},
    {"u", "Foot of Glacier"},
    {"n", "Lookout Rock"},
    {"take torch", "pick up the torch"},
    {"s", "Foot of Glacier"},
    {"d", "Sloping Tunnel"},
    {"s", "Dungeon"},
    {"take tape", "pick up the tape"},
    {"pull chains", "Town Square"},
};

// Types a command and waits for the text that its reply shows, then for the prompt's quiet.
bool Play(PtyProgram& game, const char* command, const char* shows) {
  std::size_t mark = game.Output().size();
  game.Type(std::string(command) + "\r");
  if (!game.WaitFor(shows, mark)) return false;
  game.Settle(150);
  return true;
}

TEST(HangUpAndCarryOn, TheClosedWindowsGameComesBackWhereItWas) {
  GameDirectory directory;
  const std::filesystem::path autosave =
      std::filesystem::path(directory.Path()) / "kob-autosave.dat";
  {
    PtyProgram game(KOB_GAME_BINARY, directory.Path(), 80, 25);
    if (!game.Started()) GTEST_SKIP() << "no pseudo-terminal could be opened here (forkpty failed)";
    ASSERT_TRUE(BringTo(game, Waiting::kPrompt)) << game.Output();
    for (const auto& [command, shows] : kOutOfTheDungeon) {
      ASSERT_TRUE(Play(game, command, shows)) << command << "\n" << game.Output();
    }
    game.Signal(SIGHUP);
    ASSERT_TRUE(game.Finish()) << "the game did not end at the hang-up";
    EXPECT_EQ(game.Noted("status"), std::to_string(128 + SIGHUP));
  }
  ASSERT_TRUE(std::filesystem::exists(autosave)) << "the closed window took the game with it";

  PtyProgram game(KOB_GAME_BINARY, directory.Path(), 80, 25);
  ASSERT_TRUE(BringTo(game, Waiting::kMorePause)) << game.Output();
  std::size_t mark = game.Output().size();
  game.Type("\r");
  ASSERT_TRUE(game.WaitFor("left off?", mark) && game.WaitFor("(Y/N)", mark)) << game.Output();
  game.Settle(150);
  mark = game.Output().size();
  game.Type("y\r");
  ASSERT_TRUE(game.WaitFor("Town Square", mark)) << game.Output().substr(mark);
  EXPECT_TRUE(game.WaitFor("Score:10", mark)) << game.Output().substr(mark);
  game.Settle(150);
  EXPECT_TRUE(Play(game, "i", "torch and a game tape")) << game.Output().substr(mark);
  // The game ends with QUIT, and its autosave with it.
  EXPECT_TRUE(Play(game, "quit", "(Y/N)"));
  EXPECT_TRUE(Play(game, "y", "play again"));
  EXPECT_FALSE(std::filesystem::exists(autosave)) << "an ended game is still offered back";
  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Finish());
}

}  // namespace
}  // namespace kob::testing
