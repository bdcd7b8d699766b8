// A game restored from a file plays on and saves again, and RESTORE takes that save back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kob/messages.h"
#include "save/save_file.h"
#include "save/save_fixture.h"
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

}  // namespace
}  // namespace kob::testing
