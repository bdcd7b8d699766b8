// The soak: seeded games of random commands made of the game's own words, each played to its
// end or to a turn limit, with the world's invariants checked after every turn. A failure
// prints the seed and the commands that reproduce it.
//
// The suite plays a few thousand turns. For a long run set KOB_SOAK_TURNS (the number of turns
// in all, for example 1000000) and, to start elsewhere, KOB_SOAK_FIRST_SEED; KOB_SOAK_SEED
// plays that one game alone and prints what every turn printed.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "shell/shell_fixture.h"
#include "support/soak_player.h"

namespace kob::shell {
namespace {

using testing::PlaySoakGame;
using testing::SoakConsole;
using testing::SoakGame;

constexpr int kTurnLimit = 300;
constexpr long kTurnsInTheSuite = 6000;

// The game being played, kept up to date command by command, so that a crash (an index
// outside a table aborts in test builds) can still say how to reproduce it.
std::string watchedGame;

void Watch(const SoakGame& game) {
  if (game.commands.size() == 1) watchedGame = "seed " + std::to_string(game.seed) + ":\n";
  watchedGame += "  " + game.commands.back() + "\n";
}

void PrintWatchedGame(int signal) {
  constexpr char kHeader[] = "\nThe soak crashed in this game:\n";
  [[maybe_unused]] auto a = write(STDERR_FILENO, kHeader, sizeof kHeader - 1);
  [[maybe_unused]] auto b = write(STDERR_FILENO, watchedGame.data(), watchedGame.size());
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

long FromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

class SoakTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000",
                               std::filesystem::path(Directory()) / "KOB.000");
    console_ = std::make_unique<SoakConsole>();  // installed in place of the plain one
    ::signal(SIGABRT, PrintWatchedGame);
    ::signal(SIGSEGV, PrintWatchedGame);
  }
  void TearDown() override {
    ::signal(SIGABRT, SIG_DFL);
    ::signal(SIGSEGV, SIG_DFL);
    console_.reset();
    ShellTest::TearDown();
  }

  std::unique_ptr<SoakConsole> console_;
};

TEST_F(SoakTest, RandomGamesKeepTheWorldWhole) {
  const long turnsWanted = FromEnvironment("KOB_SOAK_TURNS", kTurnsInTheSuite);
  const long firstSeed = FromEnvironment("KOB_SOAK_FIRST_SEED", 1);
  long turns = 0, games = 0, ended = 0, scoreSeen = 0;
  std::bitset<kRoomCount + 1> rooms;
  for (long seed = firstSeed; turns < turnsWanted; ++seed, ++games) {
    SoakGame game = PlaySoakGame(*console_, static_cast<std::uint32_t>(seed), kTurnLimit, Watch);
    turns += game.turns;
    ended += game.ended ? 1 : 0;
    scoreSeen = std::max<long>(scoreSeen, story::Score());
    rooms |= game.rooms;
    ASSERT_EQ(game.fault, "") << game.Replay();
  }
  std::printf(
      "soak: %ld games, %ld turns, %ld ended before the turn limit, best score %ld, "
      "%zu rooms reached\n",
      games, turns, ended, scoreSeen, rooms.count());
  // A player who never left the first rooms would prove little: some games must end.
  EXPECT_GT(ended, 0);
}

// Random play from every stage of the winning game, where random play from the start never
// gets: the world stays whole, and a game that has become unwinnable (most stages offer
// several ways) stays so, each dead end told in its turn.
TEST_F(SoakTest, RandomPlayFromEveryStageOfTheWinningGame) {
  std::vector<std::string> winning;
  std::ifstream script(KOB_WALKTHROUGH_COMMANDS);
  for (std::string line; std::getline(script, line);) winning.push_back(line);
  ASSERT_GT(winning.size(), 500u);
  constexpr int kStages = 24, kGamesPerStage = 2, kRandomTurns = 60;
  for (int stage = 0; stage <= kStages; ++stage) {
    const std::size_t cut = winning.size() * stage / kStages;
    for (int g = 0; g < kGamesPerStage; ++g) {
      const auto seed = static_cast<std::uint32_t>(1000 * stage + g + 1);
      SoakGame game = PlaySoakGame(*console_, seed, static_cast<int>(cut) + kRandomTurns, Watch,
                                   nullptr, std::span(winning).first(cut));
      ASSERT_EQ(game.fault, "") << "from command " << cut << " of the winning game\n"
                                << game.Replay();
    }
  }
}

// One game again, by its seed, with everything the game printed.
TEST_F(SoakTest, ReplayOneSeed) {
  const long seed = FromEnvironment("KOB_SOAK_SEED", 0);
  if (seed == 0) GTEST_SKIP() << "set KOB_SOAK_SEED to replay a game of the soak";
  std::string log;
  SoakGame game =
      PlaySoakGame(*console_, static_cast<std::uint32_t>(seed), kTurnLimit, Watch, &log);
  std::printf("%s\n%s", log.c_str(), game.Replay().c_str());
  EXPECT_EQ(game.fault, "") << game.Replay();
}

}  // namespace
}  // namespace kob::shell
