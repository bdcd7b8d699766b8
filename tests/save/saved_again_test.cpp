// A game restored from a file plays on and saves again, and RESTORE takes that save back:
// whatever a file that RESTORE accepts held, no turn played from it leaves the world in a state
// that the game's own RESTORE then refuses as damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "kob/msg/save.h"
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

constexpr int kBluefish = 3, kCucumber = 5, kCard = 8, kMoney = 11, kAqualung = 19, kMilk = 22,
              kMedicine = 26, kCheese = 32, kTicket = 38, kSeed = 43;

using SavedAgainTest = SaveTest;

// BUY and GIVE hand the player an object, and MILK and PLANT put one down (Mavis's milk or
// cheese, the ticket that the vine's bird drops), where a restored game may have had it in the
// other place: lying in a room, or with the player.
// Afterwards it is in the one place only, and the game saves and restores as before.
TEST_F(SavedAgainTest, AnObjectThatChangesHandsIsInOnePlaceAndSavesAgain) {
  struct Case {
    const char* name;
    int object;
    void (*setUp)();  // and the object where the file has it
    std::string command;
    Byte heldAfter, roomAfter;
  } cases[] = {
      {"TheCucumberPaidFor", kCucumber,
       [] {
         game.CurrentRoom = 15;
         Give(kMoney);
         Place(kCucumber, 31);
       },
       "buy", kCarried, 0},
      {"TheBluefishForTheGripeWater", kBluefish,
       [] {
         game.CurrentRoom = 7;
         Give(kMedicine);
         Place(kBluefish, 31);
       },
       "give" + std::string(NounTable[kMedicine]), kCarried, 0},
      {"TheAqualungForTheCard", kAqualung,
       [] {
         game.CurrentRoom = 8;
         game.TailorStage = 254;  // back from his walk with the aqualung to sell
         Give(kCard);
         Place(kAqualung, 31);
       },
       "give" + std::string(NounTable[kCard]), kCarried, 0},
      {"TheMilk", kMilk,
       [] {
         game.CurrentRoom = game.MavisRoom = 11;
         Give(kMilk);
       },
       "milk mavis", kNotHeld, 11},
      {"TheCheese", kCheese,
       [] {
         game.CurrentRoom = game.MavisRoom = 11;
         game.MilkState = 3;  // the milk churned by the Tube
         Give(kCheese);
       },
       "milk mavis", kNotHeld, 11},
      {"TheTicketFromTheVine", kTicket,
       [] {
         game.CurrentRoom = 7;
         Give(kSeed);
         Give(kTicket);
       },
       "plant the seed", kNotHeld, 7},
  };
  const auto newGame = [] {
    FreshGameInPlay();
    game.PreviousRoom = 42;
    run.SaveFileName = "KOB.DAT";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newGame();
    c.setUp();
    const Byte heldBefore = game.ObjectHeld[c.object], roomBefore = game.ObjectRoom[c.object];
    Put("START.DAT", JoinLines(save::SaveFileLines(game)));
    newGame();
    Restore("start.dat");
    ASSERT_TRUE(Said(msg::FilingDone)) << "the file to start from is one RESTORE accepts:\n"
                                       << console.Transcript();
    ASSERT_EQ(game.ObjectHeld[c.object], heldBefore);
    ASSERT_EQ(game.ObjectRoom[c.object], roomBefore);

    Command(c.command);
    EXPECT_EQ(game.ObjectHeld[c.object], c.heldAfter) << console.Transcript();
    EXPECT_EQ(game.ObjectRoom[c.object], c.roomAfter);
    Save("again.dat");
    EXPECT_TRUE(Said(msg::FilingDone));
    Restore("again.dat");
    EXPECT_TRUE(Said(msg::FilingDone));
    EXPECT_FALSE(Said(msg::SaveFileDamaged));
  }
}

// Random games from random files that RESTORE accepts: the objects scattered over the map,
// carried or nowhere, the player anywhere, and random commands played on from there. After
// every turn the game's own save must restore to the same game, and no SAVE or RESTORE among
// the commands (they use the file Q) is refused.
class RestoredGamesTest : public shell::ShellTest {
 protected:
  static constexpr int kFiles = 200;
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

  // A third of the commands pay, buy or hand over something the player carries, since that
  // is how most objects change hands; the rest are the soak player's.
  static std::string Command(SoakVocabulary& words, std::mt19937& draw) {
    auto pick = [&draw](int n) { return std::uniform_int_distribution<int>(0, n - 1)(draw); };
    if (pick(3) != 0) return words.Command();
    static constexpr const char* kVerbs[] = {"BUY", "PAY", "GIVE", "SHOW", "OFFER", "FEED"};
    const std::string verb = kVerbs[pick(6)];
    if (verb == "BUY" || verb == "PAY") return verb;
    std::vector<int> carried;
    for (int object = 1; object <= kObjectCount; ++object)
      if (game.ObjectHeld[object] == kCarried) carried.push_back(object);
    if (carried.empty()) return words.Command();
    return verb + " " + std::string(NounTable[carried[pick(static_cast<int>(carried.size()))]]);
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
    ASSERT_NO_FATAL_FAILURE(StartFromScatteredFile(seed));
    SoakVocabulary words(seed);
    std::mt19937 draw(seed);
    std::string played;
    for (int turn = 0; turn < kTurnsEach && !shell::GameHasEnded(); ++turn) {
      const std::string command = Command(words, draw);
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
