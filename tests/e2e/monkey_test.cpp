// A monkey at the keyboard: thousands of keys, sensible commands mixed with any byte and any
// function key, through the whole program. It must never crash, read outside a table or hang;
// it ends when the keys run out, or when the monkey dies and declines another game.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/state.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"

namespace kob::shell {
namespace {

// Words that lead somewhere in the game, so that the monkey gets out of the dungeon now and
// then and stirs up the characters. QUIT, Esc and F10 are left out so that the run goes on
// until the keys run out; other tests see to quitting.
const std::vector<std::string> kCommands = {"n",
                                            "s",
                                            "e",
                                            "w",
                                            "u",
                                            "d",
                                            "in",
                                            "out",
                                            "go north",
                                            "walk east",
                                            "run west",
                                            "enter",
                                            "leave",
                                            "slide",
                                            "look",
                                            "l",
                                            "i",
                                            "score",
                                            "ver",
                                            "get torch",
                                            "take tape",
                                            "pull",
                                            "get all",
                                            "drop all",
                                            "wear boots",
                                            "take off boots",
                                            "dig",
                                            "swim",
                                            "turn on torch",
                                            "wait",
                                            "it",
                                            "take it",
                                            "say no",
                                            "say yes",
                                            "yes",
                                            "no",
                                            "y",
                                            "n",
                                            "climb",
                                            "drop bomb",
                                            "get bottle",
                                            "inventory",
                                            "put on costume",
                                            "x torch",
                                            "help"};

void Monkey(con::Headless& keys, unsigned seed, int count) {
  std::mt19937 draw(seed);
  std::uniform_int_distribution<int> kind(0, 9), byte(0, 255), scan(0, 140);
  std::uniform_int_distribution<std::size_t> command(0, kCommands.size() - 1);
  for (int i = 0; i < count; ++i) {
    switch (kind(draw)) {
      case 0:
        if (int b = byte(draw); b != con::key::kEscape)
          keys.Type(std::string(1, static_cast<char>(b)));
        break;
      case 1:
        if (int s = scan(draw); s != con::scan::kF10) keys.Extended(static_cast<char>(s));
        break;
      case 2:
        keys.Enter();
        break;
      default:
        keys.TypeLine(kCommands[command(draw)]);
    }
  }
}

class MonkeyTest : public ShellTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000",
                               std::filesystem::path(Directory()) / "KOB.000");
  }
};

TEST_P(MonkeyTest, AnyKeysAtAllEndCleanly) {
  sys::SeedRandom(GetParam());
  Monkey(Console(), GetParam(), 4000);
  bool ended = false;
  try {
    RunGame();
  } catch (const con::ScriptEnded&) {
    ended = true;
  } catch (const sys::ExitRequest& exit) {
    EXPECT_EQ(exit.code, 0);
    ended = true;
  }
  EXPECT_TRUE(ended);
  EXPECT_GE(game.CurrentRoom, 1);
  EXPECT_LE(game.CurrentRoom, 51);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace kob::shell
