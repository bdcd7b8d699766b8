// SAVE and RESTORE as commands: the questions, the file names, the replies to file errors,
// and saves that fail without costing the previous one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kob/msg/save.h"
#include "platform/files.h"
#include "platform/system.h"
#include "save/ask_file_name.h"
#include "save/save_fixture.h"

namespace kob::testing {
namespace {

using SaveCommandTest = SaveTest;
using NameList = std::vector<std::string>;

// AsFileName trims surrounding blanks and upper-cases only the last part of the path, so
// "saves/game1" becomes "saves/GAME1". A name without a slash, such as "a:save1", is upper-cased
// whole, and a name of nothing but blanks becomes empty.
TEST_F(SaveCommandTest, ANameIsUpperCasedButItsDirectoriesStayAsTyped) {
  struct Case {
    std::string typed, name;
  } cases[] = {
      {"kob.dat", "KOB.DAT"},
      {"saves/game1", "saves/GAME1"},
      {"/tmp/Odd.Dir/kob.dat", "/tmp/Odd.Dir/KOB.DAT"},
      {"  my save  ", "MY SAVE"},
      {"a:save1", "A:SAVE1"},
      {"caf\x82", "CAF\x82"},  // an e acute has no capital in the game's character set
      {"   ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(save::AsFileName(c.typed), c.name) << c.typed;
}

// Save("") answers the name question with Enter alone. The default is then echoed after the prompt
// as if typed, and it is the only file written.
TEST_F(SaveCommandTest, EnterAtTheNameTakesTheDefaultAndShowsIt) {
  std::string said = Save("");
  EXPECT_TRUE(Shows(said, "(Default: KOB.DAT)\n"));
  EXPECT_NE(console.ScreenText().find(Plain(msg::FileNamePrompt) + "KOB.DAT\n"), std::string::npos)
      << "the default stands where the player would have typed it:\n"
      << console.ScreenText();
  EXPECT_TRUE(Said(msg::FilingDone));
  EXPECT_EQ(Names(), NameList{"KOB.DAT"});
  EXPECT_EQ(play.Handled, 1);
}

// A successful SAVE sets run.SaveFileName, which the next SAVE offers. RESTORE does too: with the
// default reset to KOB.DAT, restoring "game1" brings back room 7 and makes GAME1 the default
// again.
TEST_F(SaveCommandTest, TheNameUsedBecomesTheNextDefault) {
  Save("game1");
  EXPECT_EQ(run.SaveFileName, "GAME1");
  game.CurrentRoom = 7;
  EXPECT_TRUE(Shows(Save(""), "(Default: GAME1)"));
  game.CurrentRoom = 1;
  run.SaveFileName = "KOB.DAT";
  EXPECT_TRUE(Shows(Restore("game1"), "(Default: KOB.DAT)"));
  EXPECT_EQ(game.CurrentRoom, 7);
  EXPECT_EQ(run.SaveFileName, "GAME1") << "RESTORE sets the default too";
}

// A "n" at the first question stops each of save, restore and load before the file name is asked,
// so no file appears.
TEST_F(SaveCommandTest, ANoAtTheQuestionDoesNothing) {
  for (const char* command : {"save", "restore", "load"}) {
    console.TypeLine("n");
    const GameState before = game;
    std::string said = Command(command);
    EXPECT_FALSE(Shows(said, Plain(msg::FileNameRequest))) << command;
    EXPECT_TRUE(Untouched(before));
    EXPECT_EQ(play.Handled, 1);
  }
  EXPECT_TRUE(Names().empty());
}

// Answering "yes" and then Enter restores the default file. The room the save held replaces the 3
// set afterwards, which shows that LOAD did the restore.
TEST_F(SaveCommandTest, LoadIsRestore) {
  Save("");
  game.CurrentRoom = 3;
  console.TypeLine("yes").Enter();
  Command("load");
  EXPECT_EQ(game.CurrentRoom, 42);
}

// A drive prefix is answered "Invalid drive" for both commands; nothing is written and the default
// stays KOB.DAT.
TEST_F(SaveCommandTest, ADriveLetterIsAnInvalidDrive) {
  EXPECT_TRUE(Shows(Save("a:save1"), "Invalid drive\n" + Plain(msg::FilingFailed)));
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(run.SaveFileName, "KOB.DAT");
  const GameState before = game;
  EXPECT_TRUE(Shows(Restore("a:save1"), "Invalid drive\n" + Plain(msg::FilingFailed)));
  EXPECT_TRUE(Untouched(before));
}

// Each name is typed in the game's character set, where \x82 is e acute, and is stored on disk in
// UTF-8. Directory parts keep their case. Every case saves with DayClock 50, clears it to 0 and
// restores it, so both directions are checked.
TEST_F(SaveCommandTest, ALowerCaseDirectoryAndNamesWithBlanksAndAccentsWork) {
  std::filesystem::create_directory(Directory() / "saves");
  std::filesystem::create_directory(Directory() / "caf\xC3\xA9s");
  struct Case {
    std::string typed, onDisk;
  } cases[] = {
      {"saves/game1", "saves/GAME1"},
      {"my save", "MY SAVE"},
      {"caf\x82", "CAF\xC3\xA9"},  // the file system gets the e acute in UTF-8
      {"caf\x82s/game1", "caf\xC3\xA9s/GAME1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    game.DayClock = 50;
    Save(c.typed);
    EXPECT_TRUE(Said(msg::FilingDone)) << console.Transcript();
    EXPECT_TRUE(std::filesystem::exists(Directory() / c.onDisk));
    game.DayClock = 0;
    Restore(c.typed);
    EXPECT_EQ(game.DayClock, 50);
  }
}

// A save that fails at any point: the reply, the failure line, the previous save exactly
// as it was and no temporary file left behind.
TEST_F(SaveCommandTest, AFailedSaveLeavesThePreviousSaveAsItWas) {
  // Each case fails one kind of file operation after letting `skip` calls of it through: skip 100
  // fails the 101st write, and skip 198 fails a write at the end of the game's lines.
  struct Case {
    const char* name;
    sys::FileOperation operation;
    int code, skip;
    std::string_view reply;
  } cases[] = {
      {"CannotCreate", sys::FileOperation::kCreate, sys::dos::kWriteProtected, 0,
       msg::WriteProtectedReply},
      {"DiskFullAtTheFirstLine", sys::FileOperation::kWrite, sys::dos::kWriteError, 0,
       msg::WriteErrorReply},
      {"DiskFullHalfWay", sys::FileOperation::kWrite, sys::dos::kWriteError, 100,
       msg::WriteErrorReply},
      {"DiskFullAtTheLastLine", sys::FileOperation::kWrite, sys::dos::kWriteError, 198,
       msg::WriteErrorReply},
      {"DriveGoneAtTheClose", sys::FileOperation::kClose, sys::dos::kDriveNotReady, 0,
       msg::DriveNotReadyReply},
  };
  const std::string previous = "an earlier save, byte for byte\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put("KOB.DAT", previous);
    // The default is set apart from the typed name so that the test can see a failed save leave it
    // unchanged.
    run.SaveFileName = "OLD.DAT";
    sys::InjectFileFault(c.operation, c.code, c.skip);
    std::string said = Save("kob.dat");
    EXPECT_TRUE(Shows(said, Plain(c.reply) + "\n" + Plain(msg::FilingFailed))) << said;
    EXPECT_FALSE(Said(msg::FilingDone));
    EXPECT_EQ(Contents("KOB.DAT"), previous);
    EXPECT_EQ(Names(), NameList{"KOB.DAT"}) << "no temporary file is left behind";
    EXPECT_EQ(run.SaveFileName, "OLD.DAT");
    // Faults are cleared before the next case, so one that never struck cannot carry over.
    sys::ClearFileFaults();
  }
}

// 1023 bytes of free space is refused before anything is written, while 1024 is enough; the limit
// lies between the two.
TEST_F(SaveCommandTest, TooLittleFreeSpaceKeepsThePreviousSave) {
  Put("KOB.DAT", "the earlier save\r\n");
  sys::FixFreeSpace(1023);
  EXPECT_TRUE(Shows(Save(""), Plain(msg::DiskSpaceLow) + "\n" + Plain(msg::FilingFailed)));
  EXPECT_EQ(Contents("KOB.DAT"), "the earlier save\r\n");
  EXPECT_EQ(Names(), NameList{"KOB.DAT"});
  sys::FixFreeSpace(1024);
  Save("");
  EXPECT_TRUE(Said(msg::FilingDone));
}

// Without write permission on the directory, the new file cannot be made there, and KOB.DAT keeps
// its old bytes.
TEST_F(SaveCommandTest, AReadOnlyDirectoryRefusesTheSaveAndKeepsTheOldOne) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  Put("KOB.DAT", "the earlier save\r\n");
  std::filesystem::permissions(Directory(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_TRUE(Shows(Save(""), Plain(msg::AccessDeniedReply) + "\n" + Plain(msg::FilingFailed)));
  EXPECT_EQ(Contents("KOB.DAT"), "the earlier save\r\n");
  EXPECT_EQ(Names(), NameList{"KOB.DAT"});
}

// Each case fails a different way on RESTORE. The read fault lets 40 reads through, so a partly
// read file must still change nothing.
TEST_F(SaveCommandTest, FileErrorsOnRestoreChangeNothing) {
  std::filesystem::create_directory(Directory() / "ATTIC");
  Save("");
  game.CurrentRoom = 5;
  struct Case {
    const char* name;
    std::string typed;
    std::string_view reply;
    bool readFault = false;
  } cases[] = {
      {"NoSuchFile", "nothing.dat", msg::FileNotFoundReply},
      {"NoSuchDirectory", "cellar/kob.dat", msg::PathNotFoundReply},
      {"ADirectory", "attic", msg::AccessDeniedReply},
      {"ReadFault", "kob.dat", msg::ReadErrorReply, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.readFault) sys::InjectFileFault(sys::FileOperation::kRead, sys::dos::kReadError, 40);
    const GameState before = game;
    std::string said = Restore(c.typed);
    EXPECT_TRUE(Shows(said, Plain(c.reply) + "\n" + Plain(msg::FilingFailed))) << said;
    EXPECT_TRUE(Untouched(before));
    EXPECT_EQ(run.SaveFileName, "KOB.DAT");
  }
}

// "attic" is upper-cased to ATTIC, the existing directory, and the save is refused without
// touching it.
TEST_F(SaveCommandTest, ADirectoryCannotBeSavedOver) {
  std::filesystem::create_directory(Directory() / "ATTIC");
  EXPECT_TRUE(Shows(Save("attic"), Plain(msg::AccessDeniedReply)));
  EXPECT_TRUE(std::filesystem::is_directory(Directory() / "ATTIC"));
}

// Values changed after the save are not in the file. Restoring brings CurrentRoom back to 42 but
// leaves these new values as they are.
TEST_F(SaveCommandTest, WhatTheFileDoesNotHoldKeepsItsValue) {
  Save("");
  play.ItObject = 12;
  play.GuardAlerted = 1;
  play.ThiefTimer = 4;
  game.ExitEast[1] = 9;      // an exit that never changes in play
  game.PostmanRoute[1] = 5;  // a step of the route that is not saved
  game.CurrentRoom = 20;
  Restore("");
  ASSERT_EQ(game.CurrentRoom, 42);
  EXPECT_EQ(play.ItObject, 12);
  EXPECT_EQ(play.GuardAlerted, 1);
  EXPECT_EQ(play.ThiefTimer, 4);
  EXPECT_EQ(game.ExitEast[1], 9);
  EXPECT_EQ(game.PostmanRoute[1], 5);
}

// After the echoed default name, only the acknowledgement follows, with no description of the
// room, and the status line is marked clear.
TEST_F(SaveCommandTest, ARestoreDescribesNothing) {
  Save("");
  game.CurrentRoom = 20;
  std::string said = Unwrapped(Restore(""));
  EXPECT_TRUE(said.ends_with("KOB.DAT\n" + Plain(msg::FilingDone) + "\n"))
      << "nothing after the default name but the acknowledgement:\n"
      << said;
  EXPECT_TRUE(play.StatusClear);
}

}  // namespace
}  // namespace kob::testing
