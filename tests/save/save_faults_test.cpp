// SAVE when the disk, the file system or the program itself fails at any step of the writing:
// the previous save stays byte for byte, the player is told, and the game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kob/msg/save.h"
#include "kob/names.h"
#include "platform/files.h"
#include "platform/system.h"
#include "save/met_lines.h"
#include "save/save_file.h"
#include "save/save_fixture.h"

namespace kob::testing {
namespace {

using NameList = std::vector<std::string>;

// A save writes the game's 199 lines and the six of what the player has met.
constexpr int kWrites = 199 + 6;

class SaveFaultTest : public SaveTest {
 protected:
  SaveFaultTest() {
    GameState earlier = game;
    earlier.DayClock = 10;
    earlier.CurrentRoom = room::ZooGate;
    previous_ = JoinLines(save::SaveFileLines(earlier));
    game.DayClock = 99;
    game.CurrentRoom = room::MolveraneZoo;
    next_ = JoinLines(save::GameAndRecordLines());
  }

  // KOB.DAT holds the earlier save, and the default name is another one.
  void StartWithThePreviousSave() {
    Put("KOB.DAT", previous_);
    run.SaveFileName = "OLD.DAT";
  }

  // A temporary file that a killed program left behind, removed so that the next round
  // starts clean; only the game's own temporary names may show up.
  void RemoveLeftovers() {
    for (const std::string& name : Names()) {
      if (name == "KOB.DAT") continue;
      EXPECT_TRUE(name.starts_with(".kob-save-")) << name;
      std::filesystem::remove(Directory() / name);
    }
  }

  // The player was told, and nothing of the failed save is left but the earlier file.
  void ExpectRefusedWithPreviousKept(const std::string& said, std::string_view reply) {
    EXPECT_TRUE(Shows(said, Plain(reply) + "\n" + Plain(msg::FilingFailed))) << said;
    EXPECT_FALSE(Said(msg::FilingDone));
    EXPECT_TRUE(Contents("KOB.DAT") == previous_) << "the earlier save has changed";
    EXPECT_EQ(Names(), NameList{"KOB.DAT"}) << "no temporary file is left behind";
    EXPECT_EQ(run.SaveFileName, "OLD.DAT");
    EXPECT_EQ(play.Handled, 1);
  }

  // After all that, the game goes on: the same save now succeeds and restores.
  void ExpectTheGameGoesOn() {
    sys::ClearFileFaults();
    Save("kob.dat");
    EXPECT_TRUE(Said(msg::FilingDone)) << console.Transcript();
    EXPECT_TRUE(Contents("KOB.DAT") == JoinLines(save::GameAndRecordLines()))
        << "the new save is not in its place";
    game.DayClock = 0;
    Restore("kob.dat");
    EXPECT_EQ(game.DayClock, 99);
  }

  std::string previous_, next_;
};

// Each step of the writing fails in turn (every one of the writes, the sync, the close,
// the rename): every time the reply, the failure line and the earlier file as it was.
TEST_F(SaveFaultTest, EveryStepOfWritingFailsInTurn) {
  struct Case {
    const char* name;
    sys::FileOperation operation;
    int code;
    std::string_view reply;
    int steps;  // how often a save takes this step
  } cases[] = {
      {"Create", sys::FileOperation::kCreate, sys::dos::kWriteProtected, msg::WriteProtectedReply,
       1},
      {"Write", sys::FileOperation::kWrite, sys::dos::kWriteError, msg::WriteErrorReply, kWrites},
      {"Sync", sys::FileOperation::kSync, sys::dos::kWriteError, msg::WriteErrorReply, 1},
      {"Close", sys::FileOperation::kClose, sys::dos::kDriveNotReady, msg::DriveNotReadyReply, 1},
      {"Rename", sys::FileOperation::kRename, sys::dos::kAccessDenied, msg::AccessDeniedReply, 1},
  };
  for (const Case& c : cases) {
    int struck = 0;
    for (int skip = 0; skip < 1000; ++skip) {
      SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(skip));
      StartWithThePreviousSave();
      const GameState before = game;
      sys::InjectFileFault(c.operation, c.code, skip);
      std::string said = Save("kob.dat");
      if (sys::PendingFileFaults() > 0) break;  // the save has no more steps of this kind
      ++struck;
      ExpectRefusedWithPreviousKept(said, c.reply);
      EXPECT_TRUE(Untouched(before));
      if (HasFailure()) break;  // one round's failures tell it all
    }
    EXPECT_EQ(struck, c.steps) << c.name;
    ExpectTheGameGoesOn();
  }
}

// Once the new file has taken the old one's place, the save is done: a directory that cannot
// be synced afterwards changes nothing that the player could see.
TEST_F(SaveFaultTest, ADirectoryThatCannotBeSyncedLeavesTheSaveDone) {
  StartWithThePreviousSave();
  sys::InjectFileFault(sys::FileOperation::kSyncDirectory, sys::dos::kWriteError);
  Save("kob.dat");
  EXPECT_EQ(sys::PendingFileFaults(), 0);
  EXPECT_TRUE(Said(msg::FilingDone));
  EXPECT_TRUE(Contents("KOB.DAT") == next_) << "the new save is not in its place";
  EXPECT_EQ(Names(), NameList{"KOB.DAT"});
}

// The disk fills up after every number of bytes from none to one short of the file.
TEST_F(SaveFaultTest, TheDiskFillsAtEveryByteOfTheFile) {
  for (std::size_t room = 0; room < next_.size(); ++room) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    StartWithThePreviousSave();
    sys::FillDiskAfter(room);
    ExpectRefusedWithPreviousKept(Save("kob.dat"), msg::WriteErrorReply);
    if (HasFailure()) break;  // one round's failures tell it all
  }
  StartWithThePreviousSave();
  sys::FillDiskAfter(next_.size());  // exactly enough
  Save("kob.dat");
  EXPECT_TRUE(Said(msg::FilingDone));
  EXPECT_TRUE(Contents("KOB.DAT") == next_) << "the new save is not in its place";
  ExpectTheGameGoesOn();
}

// The program dies before each step of the save, or in the middle of a write at each byte:
// the file on the disk is the old save or the new one, whole, and never anything between;
// the old one until the rename, the new one from then on.
TEST_F(SaveFaultTest, AKillAtAnyPointLeavesTheOldSaveOrTheNewOneWhole) {
  struct Round {
    std::string point;
    bool finished;
    std::string onDisk;
  };
  std::vector<Round> rounds;
  auto attempt = [&](std::string point, auto arm) {
    StartWithThePreviousSave();
    arm();
    bool finished = true;
    try {
      Save("kob.dat");
    } catch (const sys::SimulatedKill&) {
      finished = false;
    }
    sys::ClearFileFaults();
    RemoveLeftovers();
    rounds.push_back({point, finished, Contents("KOB.DAT")});
    return finished;
  };
  for (int steps = 0; steps < 1000; ++steps) {
    if (attempt("step " + std::to_string(steps), [&] { sys::KillAfterSteps(steps); })) break;
  }
  for (std::size_t bytes = 0; bytes <= next_.size(); ++bytes) {
    attempt("byte " + std::to_string(bytes), [&] { sys::KillAfterBytes(bytes); });
  }
  // Steps: Create, the writes, sync, close, rename, the directory's sync, and then a round
  // that runs to the end.
  int killedWithTheOld = 0, killedWithTheNew = 0, steps = 0;
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.point);
    EXPECT_TRUE(round.onDisk == previous_ || round.onDisk == next_)
        << "neither the old save nor the new one: " << round.onDisk.size() << " bytes";
    if (round.point.starts_with("step")) ++steps;
    if (!round.finished) ++(round.onDisk == next_ ? killedWithTheNew : killedWithTheOld);
  }
  EXPECT_EQ(steps, 1 + kWrites + 4 + 1);
  EXPECT_EQ(killedWithTheNew, 1) << "only a kill after the rename finds the new save";
  EXPECT_EQ(killedWithTheOld, static_cast<int>(rounds.size()) - 2 - 1);
  EXPECT_TRUE(rounds.back().finished) << "a kill with room for every byte never strikes";
  // What a kill leaves is a save that restores.
  for (const std::string& file : {previous_, next_}) {
    Put("KOB.DAT", file);
    game.DayClock = 0;
    Restore("kob.dat");
    EXPECT_TRUE(Said(msg::FilingDone));
    EXPECT_NE(game.DayClock, 0);
  }
}

}  // namespace
}  // namespace kob::testing
