// The autosave on the headless console: a game left running (the keys simply stop, as when the
// window closes) is offered back after the notice screen of the next start and goes on where it
// was; a damaged or foreign autosave is refused and a new game starts; N, QUIT and a player who
// is not at a keyboard each leave the autosave as the rules say.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "core/state.h"
#include "kob/msg/dead_ends.h"
#include "kob/msg/ending.h"
#include "kob/msg/save.h"
#include "kob/msg/startup.h"
#include "kob/names.h"
#include "platform/frontend.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "save/autosave.h"
#include "save/save_file.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "story/score.h"
#include "support/transcript.h"
#include "world/new_game.h"

namespace kob::shell {
namespace {

using testing::Plain;

// Out of the dungeon with the torch and the tape: the Town Square, ten points.
constexpr const char* kOutOfTheDungeon[] = {"n", "u", "n",         "take torch", "s",
                                            "d", "s", "take tape", "pull chains"};

class CarryOnTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000",
                               std::filesystem::path(Directory()) / "KOB.000");
  }

  // A new start of the program with a fresh state and console: the country, the <MORE> pause
  // and `lines`; then the keys stop, as they do when the window is closed.
  con::Headless& Start(bool autosave, std::initializer_list<std::string_view> lines) {
    console_.reset();  // one front end at a time
    testing::FreshProgram();
    run.Autosave = autosave;
    console_ = std::make_unique<con::Headless>();
    console_->Type("b").Enter();
    for (std::string_view line : lines) console_->TypeLine(line);
    return *console_;
  }

  void Run() {
    try {
      RunGame();
    } catch (const con::ScriptEnded&) {  // the window closes: the keys simply stop
    } catch (const sys::ExitRequest&) {
    }
  }

  std::string Autosave() const {
    std::ifstream in(std::filesystem::path(Directory()) / save::kAutosaveName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool AutosaveThere() const {
    return std::filesystem::exists(std::filesystem::path(Directory()) / save::kAutosaveName);
  }
  std::string Said() const { return testing::WithoutLineEnds(console_->Transcript()); }

  // A saved new game with the player moved to `room`, cut after `lines` lines (0: whole).
 public:
  static std::string SavedGame(Byte room, std::size_t lines = 0) {
    world::NewGameWorld();
    world::ResetGameVariables();
    GameState state = game;
    state.CurrentRoom = room;
    std::string text;
    std::size_t count = 0;
    for (const std::string& line : save::SaveFileLines(state)) {
      if (lines != 0 && count++ == lines) break;
      text += line + "\r\n";
    }
    return text;
  }

 protected:
  std::unique_ptr<con::Headless> console_;
};

TEST_F(CarryOnTest, AGameLeftRunningIsCarriedOnWithItsRoomScoreAndInventory) {
  con::Headless& first = Start(true, {});
  for (const char* line : kOutOfTheDungeon) first.TypeLine(line);
  Run();
  const Byte room = game.CurrentRoom;
  const int score = story::Score();
  ASSERT_EQ(score, 10) << "the chains were not pulled: " << Said();
  const auto held = game.ObjectHeld;
  ASSERT_TRUE(AutosaveThere()) << "the window closed with nothing kept";

  Start(true, {"y", "i"});
  Run();
  EXPECT_NE(Said().find(Plain(msg::CarryOnQuestion) + " (Y/N)"), std::string::npos);
  EXPECT_NE(Said().find(Plain(msg::CarryOnDone)), std::string::npos);
  EXPECT_NE(Said().find("You are carrying a heavy torch and a game tape."), std::string::npos)
      << Said();
  EXPECT_EQ(game.CurrentRoom, room);
  EXPECT_EQ(story::Score(), score);
  for (int object = 1; object <= 45; ++object) EXPECT_EQ(game.ObjectHeld[object], held[object]);
  EXPECT_EQ(Said().find(Plain(msg::AlanGreeting)), std::string::npos) << "a new game began";
}

// An autosave that RESTORE would refuse is refused here too: the reply says so, a new game
// starts in the dungeon, and the file stays as it was until a turn writes over it.
struct RefusedCase {
  const char* name;
  std::string (*bytes)();  // made when the test runs, on a state of its own
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusedAutosaveTest : public CarryOnTest,
                            public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedAutosaveTest, IsRefusedAndANewGameStarts) {
  const std::string bytes = GetParam().bytes();
  Put(std::string(save::kAutosaveName), bytes);
  Start(true, {"y", ""});  // Y, and Enter at the pause after the refusal
  Run();
  EXPECT_NE(Said().find(Plain(msg::CarryOnRefused)), std::string::npos) << Said();
  EXPECT_NE(Said().find(Plain(msg::AlanGreeting)), std::string::npos) << "no new game";
  EXPECT_EQ(game.CurrentRoom, 42);
  EXPECT_EQ(story::Score(), 0);
  EXPECT_EQ(Autosave(), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Autosaves, RefusedAutosaveTest,
    ::testing::Values(RefusedCase{"CutShort", [] { return CarryOnTest::SavedGame(10, 120); }},
                      RefusedCase{"RoomOutOfTheMap", [] { return CarryOnTest::SavedGame(99); }},
                      RefusedCase{"NotASaveFile",
                                  [] {
                                    return std::string(
                                        "Dear Sir, please find enclosed my tax return.\r\n");
                                  }},
                      RefusedCase{"Empty", [] { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarryOnTest, NoStartsANewGameAndItsFirstTurnReplacesTheAutosave) {
  const std::string old = SavedGame(10);
  Put(std::string(save::kAutosaveName), old);
  Start(true, {"n"});
  Run();
  EXPECT_NE(Said().find(Plain(msg::AlanGreeting)), std::string::npos);
  EXPECT_EQ(Autosave(), old) << "no turn was played yet";
  Start(true, {"n", "look"});
  Run();
  EXPECT_EQ(game.CurrentRoom, 42);
  EXPECT_NE(Autosave(), old);
  EXPECT_NE(Autosave().find("\r\n42\r\n"), std::string::npos) << "room 42 on its line";
}

TEST_F(CarryOnTest, AGameThatEndsTakesItsAutosaveWithIt) {
  Start(true, {"look", "quit", "y", "n"});
  Run();
  EXPECT_NE(Said().find(Plain(msg::PlayAgainQuestion)), std::string::npos);
  EXPECT_FALSE(AutosaveThere());
}

// Scripts, tests and replays (input that is not a keyboard) neither meet the offer nor write.
TEST_F(CarryOnTest, WithoutAutosaveNothingIsOfferedOrWritten) {
  const std::string old = SavedGame(10);
  Put(std::string(save::kAutosaveName), old);
  Start(false, {"look", "look"});
  Run();
  EXPECT_EQ(Said().find(Plain(msg::CarryOnQuestion)), std::string::npos);
  EXPECT_EQ(Autosave(), old);
}

// A game carried on that can no longer be won says so at once, and SCORE says it again; the
// dead end is not told a second time as if it had just happened.
TEST_F(CarryOnTest, ALostGameCarriedOnSaysSo) {
  world::NewGameWorld();
  world::ResetGameVariables();
  GameState state = game;
  state.CurrentRoom = room::DeckchairBeach;
  state.ObjectRoom[object::Chair] = 0;  // sat on before the bout
  std::string text;
  for (const std::string& line : save::SaveFileLines(state)) text += line + "\r\n";
  Put(std::string(save::kAutosaveName), text);
  Start(true, {"y", "score"});
  Run();
  const std::string said = Said();
  const auto lost = said.find(Plain(msg::RestoredGameLost));
  EXPECT_NE(lost, std::string::npos) << said;
  EXPECT_GT(lost, said.find(Plain(msg::CarryOnDone)));
  EXPECT_NE(said.find(Plain(msg::ScoreGameLost)), std::string::npos) << said;
  EXPECT_EQ(said.find(Plain(msg::DeadEndChairGone)), std::string::npos) << said;
}

}  // namespace
}  // namespace kob::shell
