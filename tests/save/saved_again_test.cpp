// A game restored from a file plays on and saves again, and RESTORE takes that save back:
// whatever a file that RESTORE accepts held, no turn played from it leaves the world in a state
// that the game's own RESTORE then refuses as damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "kob/messages.h"
#include "save/save_file.h"
#include "save/save_fixture.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "shell/turn_loop.h"
#include "support/save_round_trip.h"
#include "support/soak_player.h"
#include "world/map.h"

namespace kob::testing {
namespace {

constexpr int kBluefish = 3, kCucumber = 5, kCard = 8, kMoney = 11, kAqualung = 19, kMedicine = 26;

using SavedAgainTest = SaveTest;

// BUY and GIVE hand the player an object that a restored game may have had lying in a room;
// once handed over it lies there no longer, and the game saves and restores as before.
TEST_F(SavedAgainTest, AnObjectHandedOverLeavesTheRoomItLayIn) {
  struct Case {
    const char* name;
    int object;
    void (*setUp)();
    std::string command;
  } cases[] = {
      {"TheCucumberPaidFor", kCucumber,
       [] {
         game.CurrentRoom = 15;
         Give(kMoney);
       },
       "buy"},
      {"TheBluefishForTheGripeWater", kBluefish,
       [] {
         game.CurrentRoom = 7;
         Give(kMedicine);
       },
       "give" + std::string(NounTable[kMedicine])},
      {"TheAqualungForTheCard", kAqualung,
       [] {
         game.CurrentRoom = 8;
         game.TailorStage = 254;  // back from his walk with the aqualung to sell
         Give(kCard);
       },
       "give" + std::string(NounTable[kCard])},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshGameInPlay();
    game.PreviousRoom = 42;
    run.SaveFileName = "KOB.DAT";
    c.setUp();
    Place(c.object, 31);
    Put("START.DAT", JoinLines(save::SaveFileLines(game)));
    game = GameState{};
    Restore("start.dat");
    ASSERT_TRUE(Said(msg::FilingDone)) << "the file to start from is one RESTORE accepts";
    ASSERT_EQ(game.ObjectRoom[c.object], 31);

    Command(c.command);
    EXPECT_EQ(game.ObjectHeld[c.object], kCarried) << console.Transcript();
    EXPECT_EQ(game.ObjectRoom[c.object], 0);
    Save("again.dat");
    EXPECT_TRUE(Said(msg::FilingDone));
    Restore("again.dat");
    EXPECT_TRUE(Said(msg::FilingDone));
    EXPECT_FALSE(Said(msg::SaveFileDamaged));
  }
}

// Random games from random files that RESTORE accepts: the objects scattered over the map,
// carried or nowhere, the player anywhere. After every turn the game's own save must restore
// to the same game, and no SAVE or RESTORE of the game's (they use the file Q) is refused.
class RestoredGamesTest : public shell::ShellTest {
 protected:
  static constexpr int kFiles = 40;
  static constexpr int kTurnsEach = 100;

  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000",
                               std::filesystem::path(Directory()) / "KOB.000");
    console_ = std::make_unique<SoakConsole>();  // installed in place of the plain one
  }
  void TearDown() override {
    console_.reset();
    ShellTest::TearDown();
  }

  // Every object that lies in a room or nowhere is left there, moved to another room, carried
  // or put nowhere; the hiding places and what is worn stay as the new game has them.
  static void Scatter(std::mt19937& draw) {
    auto pick = [&draw](int n) { return std::uniform_int_distribution<int>(0, n - 1)(draw); };
    game.CurrentRoom = static_cast<Byte>(1 + pick(kRoomCount));
    for (int object = 1; object <= kObjectCount; ++object) {
      if (game.ObjectRoom[object] > kRoomCount || game.ObjectHeld[object] == kWorn) continue;
      const int roll = pick(6);
      if (roll < 2) continue;
      game.ObjectHeld[object] = roll == 2 ? kCarried : kNotHeld;
      game.ObjectRoom[object] = roll < 4 ? 0 : static_cast<Byte>(1 + pick(kRoomCount));
    }
  }

  // A new game restored from a scattered file named Q, the name the soak player gives.
  void StartFromScatteredFile(std::uint32_t seed) {
    game = GameState{};
    play = PlayState{};
    sys::SeedRandom(seed);
    shell::StartNewGame();
    const GameState fresh = game;
    std::mt19937 draw(seed);
    Scatter(draw);
    ASSERT_EQ(SaveRefusal(), "") << "a scattered world is one a file can hold";
    Put("Q", JoinLines(save::SaveFileLines(game)));
    game = fresh;
    Play("RESTORE");
    ASSERT_TRUE(Shows(console_->Transcript(), Plain(msg::FilingDone))) << console_->Transcript();
  }

  void Play(const std::string& command) {
    console_->Next(command);
    console_->ClearTranscript();
    shell::PlayOneTurn();
  }

  std::unique_ptr<SoakConsole> console_;
};

TEST_F(RestoredGamesTest, RestoredFilesPlayOnAndSaveAgain) {
  const std::string refused = Plain(msg::SaveFileDamaged);
  for (std::uint32_t seed = 1; seed <= kFiles; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    StartFromScatteredFile(seed);
    SoakVocabulary words(seed);
    std::string played;
    for (int turn = 0; turn < kTurnsEach && !shell::GameHasEnded(); ++turn) {
      const std::string command = words.Command();
      played += "  " + command + "\n";
      Play(command);
      const std::string said = console_->Transcript();
      std::string fault = WorldFaults() + SaveRefusal();
      if (Shows(said, refused)) fault += "the game refused a file it saved itself\n";
      ASSERT_EQ(fault, "") << "after these commands:\n" << played << said;
    }
  }
}

}  // namespace
}  // namespace kob::testing
