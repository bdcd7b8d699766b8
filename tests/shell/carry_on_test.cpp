// The autosave on the headless console: a game left running (the keys simply stop, as when the
// window closes) is offered back after the notice screen of the next start and goes on where it
// was, UNDO's work and a death not yet answered included; what could not go on is not offered;
// N, QUIT, the answers after a death and a player who is not at a keyboard each leave the
// autosave as the rules say; UNDO and AGAIN start afresh with a carry-on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "core/state.h"
#include "kob/msg/dead_ends.h"
#include "kob/msg/ending.h"
#include "kob/msg/save.h"
#include "kob/msg/startup.h"
#include "kob/msg/turn.h"
#include "kob/names.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "save/autosave.h"
#include "save/save_file.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "shell/turn_loop.h"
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

  std::string Autosave(int n = 1) const {
    std::ifstream in(std::filesystem::path(Directory()) / save::AutosaveName(n), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool AutosaveThere(int n = 1) const {
    return std::filesystem::exists(std::filesystem::path(Directory()) / save::AutosaveName(n));
  }
  // The game that the autosave holds, read as a carry-on reads it; nullopt if it holds none.
  std::optional<GameState> AutosavedGame(int n = 1) const {
    const GameState playing = game;
    const PlayState playingToo = play;
    world::NewGameWorld();
    world::ResetGameVariables();
    GameState kept = game;
    game = playing;
    play = playingToo;
    sys::TextFile file;
    file.ReadFrom(Autosave(n));
    if (save::ReadSaveFile(file, kept) != save::Verdict::kRestored) return std::nullopt;
    return kept;
  }
  bool Shown(std::string_view packed) const { return testing::Shows(Said(), Plain(packed)); }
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

// An autosave that holds no game that could go on is not offered. One of the game's own (cut
// short, or out of the map) is written over by the new game at its first prompt; a file that
// is not the game's own is left as it was, and the new game keeps itself beside it.
struct NotOfferedCase {
  const char* name;
  std::string (*bytes)();  // made when the test runs, on a state of its own
  bool ours;
};

void PrintTo(const NotOfferedCase& c, std::ostream* out) {
  *out << c.name;
}

class NotOfferedTest : public CarryOnTest, public ::testing::WithParamInterface<NotOfferedCase> {};

TEST_P(NotOfferedTest, ANewGameStartsAndWhatIsNotOursStaysAsItWas) {
  const std::string bytes = GetParam().bytes();
  Put(save::AutosaveName(1), bytes);
  Start(true, {"look"});
  Run();
  EXPECT_FALSE(Shown(msg::CarryOnQuestion)) << Said();
  EXPECT_TRUE(Shown(msg::AlanGreeting)) << "no new game";
  EXPECT_EQ(game.CurrentRoom, 42);
  const int kept = GetParam().ours ? 1 : 2;
  ASSERT_TRUE(AutosavedGame(kept)) << "the new game is not kept";
  EXPECT_EQ(AutosavedGame(kept)->CurrentRoom, 42);
  if (!GetParam().ours) {
    EXPECT_EQ(Autosave(1), bytes);
    EXPECT_TRUE(Shown(msg::AutosaveBesideStranger));
  }
  EXPECT_EQ(AutosaveThere(2), !GetParam().ours);
}

INSTANTIATE_TEST_SUITE_P(
    Autosaves, NotOfferedTest,
    ::testing::Values(
        NotOfferedCase{"CutShort", [] { return CarryOnTest::SavedGame(10, 120); }, true},
        NotOfferedCase{"RoomOutOfTheMap", [] { return CarryOnTest::SavedGame(99); }, true},
        NotOfferedCase{"AnEndedGame", [] { return CarryOnTest::SavedGame(10, 1); }, true},
        NotOfferedCase{
            "NotASaveFile",
            [] { return std::string("Dear Sir, please find enclosed my tax return.\r\n"); }, false},
        NotOfferedCase{"Empty", [] { return std::string(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarryOnTest, NoStartsANewGameAndItsFirstPromptReplacesTheAutosave) {
  Put(save::AutosaveName(1), SavedGame(10));
  Start(true, {"n"});
  Run();
  EXPECT_TRUE(Shown(msg::AlanGreeting));
  ASSERT_TRUE(AutosavedGame());
  EXPECT_EQ(AutosavedGame()->CurrentRoom, 42) << "the game declined is gone";
  EXPECT_FALSE(AutosaveThere(2));
}

// After a death the autosave holds the game from before the fatal command until the question
// is answered: a closed window there loses nothing, and U keeps it; Y and N end it.
TEST_F(CarryOnTest, ADeathKeepsTheGameUntilThePlayAgainQuestionIsAnswered) {
  Start(true, {"n", "hit alan", "hit alan"});
  Run();
  ASSERT_TRUE(play.GameOver);
  ASSERT_TRUE(Shown(msg::PlayAgainOrUndo));
  ASSERT_TRUE(AutosavedGame()) << "the window closed at the question, and the game is lost";
  EXPECT_EQ(AutosavedGame()->AlanAttacks, 1);

  Start(true, {"y"});  // the window was closed at the question: the next start
  Run();
  EXPECT_TRUE(Shown(msg::CarryOnDone));
  EXPECT_FALSE(play.GameOver);
  EXPECT_EQ(game.AlanAttacks, 1) << "as before the fatal blow";
  EXPECT_NE(game.CurrentRoom, 42);

  for (const char* answer : {"u", "y", "n"}) {
    SCOPED_TRACE(answer);
    std::filesystem::remove(std::filesystem::path(Directory()) / save::AutosaveName(1));
    Start(true, {"n", "hit alan", "hit alan", answer, ""});  // and Enter at the <MORE>
    Run();
    if (answer[0] == 'u') {
      ASSERT_TRUE(AutosavedGame());
      EXPECT_EQ(AutosavedGame()->AlanAttacks, 1);
    } else if (answer[0] == 'y') {
      ASSERT_TRUE(AutosavedGame()) << "the new game is kept";
      EXPECT_EQ(AutosavedGame()->AlanAttacks, 0) << "and the dead one is gone";
    } else {
      EXPECT_FALSE(AutosaveThere());
    }
  }
}

// What UNDO does is kept as every turn is: the closed window carries on from after it. A
// carry-on starts UNDO and AGAIN afresh.
TEST_F(CarryOnTest, UndoIsKeptAndACarryOnStartsUndoAndAgainAfresh) {
  Start(true, {"n", "u", "undo", "undo"});
  Run();
  ASSERT_EQ(game.CurrentRoom, 42);
  ASSERT_TRUE(AutosavedGame());
  EXPECT_EQ(AutosavedGame()->CurrentRoom, 42) << "the UNDOs were not kept";
  Start(true, {"y", "undo", "again"});
  Run();
  EXPECT_TRUE(Shown(msg::CarryOnDone));
  EXPECT_TRUE(Shown(msg::UndoNothing));
  EXPECT_TRUE(Shown(msg::AgainNothing));
  EXPECT_FALSE(Shown(msg::UndoLeadIn));
}

// In one program run: a game is played and ended, and the next game carries on another game
// that was left unfinished meanwhile. UNDO never takes back a command of the game before.
TEST_F(CarryOnTest, UndoNeverReachesIntoTheGameBeforeACarryOn) {
  con::Headless& keys = Start(true, {"n", "u", "quit", "y", "y"});
  StartUp();
  ASSERT_FALSE(StartNewGame());
  ASSERT_TRUE(PlayGame()) << "the player wants another game";
  Put(save::AutosaveName(1), SavedGame(10));  // another window closed meanwhile
  keys.Enter().TypeLine("y").TypeLine("undo").TypeLine("g");
  ASSERT_TRUE(StartNewGame());
  EXPECT_THROW(PlayGame(true), con::ScriptEnded);
  EXPECT_TRUE(Shown(msg::CarryOnDone));
  EXPECT_EQ(game.CurrentRoom, 10);
  EXPECT_TRUE(Shown(msg::UndoNothing));
  EXPECT_TRUE(Shown(msg::AgainNothing));
}

// The reminder after a wrong answer stays on the screen, above the question asked again.
TEST_F(CarryOnTest, AWrongAnswerToTheCarryOnQuestionLeavesItsReminderInView) {
  Put(save::AutosaveName(1), SavedGame(10));
  Start(true, {"maybe"});
  Run();
  const std::string screen = console_->ScreenText();
  if (std::getenv("KOB_SHOW_SCREEN")) std::printf("%s\n", screen.c_str());  // for a person
  const std::string reminder = Plain(msg::AnswerYesOrNo);
  const std::size_t at = screen.find(reminder);
  ASSERT_NE(at, std::string::npos) << screen;
  EXPECT_NE(screen.find("(Y/N)", at), std::string::npos) << "the question again, below it\n"
                                                         << screen;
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
