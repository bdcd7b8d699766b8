// The autosave on real files in a temporary directory: it never follows a link, never replaces
// or deletes what is not its own (a directory, a pipe, another program's file, another game's
// autosave), takes the next name beside them and says so, tells the player once when it cannot
// keep the game and once when it can again, and leaves an ended game where no start offers it.
#include "save/autosave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kob/msg/save.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "save/met_lines.h"
#include "save/save_file.h"
#include "save/save_fixture.h"
#include "save/save_layout.h"
#include "world/new_game.h"

namespace kob::testing {
namespace {

namespace fs = std::filesystem;
using save::AutosaveName;

// Whether `printed` holds the packed message `line` as the player reads it.
bool Tells(const std::string& printed, std::string_view line) {
  return Shows(printed, Plain(line));
}

class AutosaveTest : public SaveTest {
 protected:
  AutosaveTest() {
    run.Autosave = true;
    game.CurrentRoom = 14;  // so that the game kept is told from any other
  }
  ~AutosaveTest() override { save::LetGoOfAutosave(); }

  // The prompt keeps the game, and shows what it says; empty when it says nothing.
  std::string Keep() {
    console.ClearTranscript();
    save::KeepAutosave();
    return console.Transcript();
  }
  std::string Game() const { return JoinLines(save::GameAndRecordLines()); }

  std::vector<std::string> SortedNames() const {
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path PathOf(const std::string& name) const { return Directory() / name; }
  // A whole saved game other than the one in play, standing in room `room`.
  static std::string OtherGame(Byte room) {
    const GameState playing = game;
    const PlayState playingToo = play;
    world::NewGameWorld();
    world::ResetGameVariables();
    game.CurrentRoom = room;
    std::string bytes = JoinLines(save::SaveFileLines(game));
    game = playing;
    play = playingToo;
    return bytes;
  }
};

TEST_F(AutosaveTest, TheGameIsKeptAtEveryPromptAndGoesWhenItEnds) {
  EXPECT_EQ(Keep(), "");
  EXPECT_EQ(Contents(AutosaveName(1)), Game());
  game.CurrentRoom = 15;
  Keep();
  EXPECT_EQ(Contents(AutosaveName(1)), Game());
  EXPECT_FALSE(save::AutosaveWaiting()) << "this game's own autosave is not offered to it";
  save::DropAutosave();
  EXPECT_EQ(SortedNames(), std::vector<std::string>{}) << "nothing left, not even a temporary";
}

// An unchanged game is not written again: the same file stays, not a new copy of it.
TEST_F(AutosaveTest, AnUnchangedGameIsNotWrittenAgain) {
  Keep();
  struct stat first {
  }, second{};
  stat(PathOf(AutosaveName(1)).c_str(), &first);
  Keep();
  stat(PathOf(AutosaveName(1)).c_str(), &second);
  EXPECT_EQ(first.st_ino, second.st_ino);
  game.DayClock += 1;
  Keep();
  stat(PathOf(AutosaveName(1)).c_str(), &second);
  EXPECT_NE(first.st_ino, second.st_ino) << "a changed game is a new file in the old one's place";
}

// A link planted where the autosave goes, to another user's file: the game never writes
// through it, never removes it, and keeps itself beside it. Checked from the link's target.
TEST_F(AutosaveTest, APlantedLinkIsNeverFollowedNorRemoved) {
  fs::create_directory(PathOf("victim"));
  const std::string notes = "my private notes, which no game should touch\n";
  Put("victim/notes.txt", notes);
  fs::create_symlink(PathOf("victim/notes.txt"), PathOf(AutosaveName(1)));
  fs::create_symlink(PathOf("victim/never-made.txt"), PathOf(AutosaveName(3)));
  EXPECT_FALSE(save::AutosaveWaiting()) << "a link is not a game left unfinished";
  EXPECT_TRUE(Tells(Keep(), msg::AutosaveBesideStranger));
  for (int turn = 0; turn < 3; ++turn) {
    game.DayClock += 1;
    EXPECT_EQ(Keep(), "") << "said once";
  }
  EXPECT_EQ(Contents(AutosaveName(2)), Game());
  save::DropAutosave();
  EXPECT_EQ(Contents("victim/notes.txt"), notes);
  EXPECT_TRUE(fs::is_symlink(PathOf(AutosaveName(1))));
  EXPECT_EQ(fs::read_symlink(PathOf(AutosaveName(1))), PathOf("victim/notes.txt"));
  EXPECT_TRUE(fs::is_symlink(PathOf(AutosaveName(3))));
  EXPECT_FALSE(fs::exists(PathOf("victim/never-made.txt")));
  EXPECT_FALSE(fs::exists(PathOf(AutosaveName(2))));
}

// What has the autosave's name but is not the game's own is left as it was, byte for byte and
// kind for kind, and the game keeps itself in the next name.
TEST_F(AutosaveTest, WhatIsNotTheGamesOwnIsLeftAsItWas) {
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a directory", [this] { fs::create_directory(PathOf(AutosaveName(1))); }},
      {"a pipe", [this] { ASSERT_EQ(mkfifo(PathOf(AutosaveName(1)).c_str(), 0644), 0); }},
      {"another program's file", [this] { Put(AutosaveName(1), "Dear Sir, my tax return.\r\n"); }},
      {"an empty file", [this] { Put(AutosaveName(1), ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(PathOf(AutosaveName(1)));
    fs::remove_all(PathOf(AutosaveName(2)));
    save::LetGoOfAutosave();
    c.make();
    const auto kind = fs::symlink_status(PathOf(AutosaveName(1))).type();
    const std::string bytes =
        kind == fs::file_type::regular ? Contents(AutosaveName(1)) : std::string();
    EXPECT_FALSE(save::AutosaveWaiting());
    EXPECT_TRUE(Tells(Keep(), msg::AutosaveBesideStranger));
    EXPECT_EQ(Contents(AutosaveName(2)), Game());
    save::DropAutosave();
    EXPECT_EQ(fs::symlink_status(PathOf(AutosaveName(1))).type(), kind);
    if (kind == fs::file_type::regular) {
      EXPECT_EQ(Contents(AutosaveName(1)), bytes);
    }
    EXPECT_FALSE(fs::exists(PathOf(AutosaveName(2))));
  }
}

// Another game running here holds kob-autosave.dat: this one keeps itself beside it, and its
// end removes its own file only. Once the other game has gone, its file is offered back.
TEST_F(AutosaveTest, AnotherRunningGamesAutosaveIsNeverTouched) {
  const std::string other = OtherGame(7);
  Put(AutosaveName(1), other);
  sys::HeldFile otherGame;  // as the other program holds it
  std::string bytes;
  ASSERT_EQ(otherGame.ClaimExisting(PathOf(AutosaveName(1)).string(), save::kTitleLine,
                                    save::kLargestSaveFile, bytes),
            sys::HeldFile::Claim::kHeld);
  EXPECT_FALSE(save::AutosaveWaiting()) << "a running game's autosave is not offered";
  EXPECT_TRUE(Tells(Keep(), msg::AutosaveBesideAnotherGame));
  EXPECT_EQ(Contents(AutosaveName(2)), Game());
  save::DropAutosave();
  EXPECT_EQ(Contents(AutosaveName(1)), other);
  EXPECT_FALSE(fs::exists(PathOf(AutosaveName(2))));
  otherGame.LetGo();  // its window is closed
  ASSERT_TRUE(save::AutosaveWaiting());
  EXPECT_EQ(save::ReadAutosave(), save::Verdict::kRestored);
  EXPECT_EQ(game.CurrentRoom, 7);
}

// A game left unfinished that nobody holds waits for the next start: a game that did not
// take it keeps itself beside it instead of writing over it.
TEST_F(AutosaveTest, AGameLeftUnfinishedIsKeptForTheNextStart) {
  const std::string waiting = OtherGame(9);
  Put(AutosaveName(1), waiting);
  Keep();
  EXPECT_EQ(Contents(AutosaveName(1)), waiting);
  EXPECT_EQ(Contents(AutosaveName(2)), Game());
}

TEST_F(AutosaveTest, EveryNameTakenIsSaidOnce) {
  for (int n = 1; n <= save::kAutosaveNames; ++n) fs::create_directory(PathOf(AutosaveName(n)));
  EXPECT_TRUE(Tells(Keep(), msg::AutosaveNoNameFree));
  game.DayClock += 1;
  EXPECT_EQ(Keep(), "");
  fs::remove(PathOf(AutosaveName(4)));
  EXPECT_TRUE(Tells(Keep(), msg::AutosaveWorksAgain));
  EXPECT_EQ(Contents(AutosaveName(4)), Game());
}

// A full disk stops the autosave: the player hears it once, with the reason and that SAVE
// still works, and hears once more when there is room again. The last autosave stays whole.
TEST_F(AutosaveTest, AFullDiskIsSaidOnceAndItsEndToo) {
  Keep();
  const std::string kept = Contents(AutosaveName(1));
  sys::FillDiskAfter(0);
  for (int turn = 0; turn < 3; ++turn) {
    game.DayClock += 1;
    const std::string said = Keep();
    EXPECT_EQ(Tells(said, msg::AutosaveDiskFull), turn == 0) << turn;
    EXPECT_EQ(Contents(AutosaveName(1)), kept) << turn;
  }
  EXPECT_NE(Plain(msg::AutosaveDiskFull).find("SAVE still works"), std::string::npos);
  sys::FillDiskAfter(std::nullopt);
  EXPECT_TRUE(Tells(Keep(), msg::AutosaveWorksAgain));
  EXPECT_EQ(Contents(AutosaveName(1)), Game());
  EXPECT_EQ(Keep(), "");
  EXPECT_EQ(SortedNames(), std::vector<std::string>{AutosaveName(1)});
}

// Each reason the disk gives has its own line, said once; a game that could never be kept says
// so at its first prompt.
TEST_F(AutosaveTest, TheReasonIsSaid) {
  struct Case {
    int error;
    std::string_view line;
  } cases[] = {
      {sys::dos::kAccessDenied, msg::AutosaveNotAllowed},
      {sys::dos::kWriteProtected, msg::AutosaveWriteProtected},
      {sys::dos::kWriteError, msg::AutosaveDiskFull},
      {sys::dos::kDriveNotReady, msg::AutosaveFailed},
  };
  for (const Case& c : cases) {
    save::LetGoOfAutosave();
    sys::InjectFileFault(sys::FileOperation::kCreate, c.error);
    EXPECT_TRUE(Tells(Keep(), c.line)) << c.error;
    EXPECT_TRUE(Tells(Keep(), msg::AutosaveWorksAgain)) << c.error;
    save::DropAutosave();
  }
}

// A directory that cannot be written at all: said once, and nothing is left in it. The
// superuser writes anywhere, so as the superuser the game plays as nobody, in a child process.
TEST_F(AutosaveTest, ADirectoryThatCannotBeWrittenIsSaid) {
  const auto check = [this] {
    return Tells(Keep(), msg::AutosaveNotAllowed) && Keep().empty() && Names().empty();
  };
  if (geteuid() != 0) {
    fs::permissions(Directory(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(check());
    return;
  }
  fs::permissions(Directory(), fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's status: " << status;
}

// The directory became read-only during play, so the ended game's autosave cannot be deleted:
// it is emptied of its game, never offered, and the next game keeps itself there again.
TEST_F(AutosaveTest, AnEndedGameIsNeverOfferedEvenWhenItsFileCannotGo) {
  Keep();
  sys::InjectFileFault(sys::FileOperation::kDelete, sys::dos::kAccessDenied);
  save::DropAutosave();
  EXPECT_EQ(Contents(AutosaveName(1)), std::string(save::kTitleLine) + "\r\n");
  EXPECT_FALSE(save::AutosaveWaiting());
  EXPECT_EQ(Keep(), "") << "its own file, and no game in it: the name is free";
  EXPECT_EQ(Contents(AutosaveName(1)), Game());
  EXPECT_EQ(SortedNames(), std::vector<std::string>{AutosaveName(1)});
}

// Somebody deletes the autosave, or puts a link in its place, while the game runs: the game
// keeps itself afresh, and leaves the link alone.
TEST_F(AutosaveTest, AnAutosaveTakenAwayIsKeptAfresh) {
  Keep();
  fs::remove(PathOf(AutosaveName(1)));
  game.DayClock += 1;
  EXPECT_EQ(Keep(), "");
  EXPECT_EQ(Contents(AutosaveName(1)), Game());
  fs::create_directory(PathOf("victim"));
  Put("victim/notes.txt", "notes\n");
  fs::remove(PathOf(AutosaveName(1)));
  fs::create_symlink(PathOf("victim/notes.txt"), PathOf(AutosaveName(1)));
  game.DayClock += 1;
  EXPECT_TRUE(Tells(Keep(), msg::AutosaveBesideStranger));
  EXPECT_EQ(Contents("victim/notes.txt"), "notes\n");
  EXPECT_EQ(Contents(AutosaveName(2)), Game());
}

TEST_F(AutosaveTest, OnlyAWholeGameThatNobodyHoldsIsOffered) {
  struct Case {
    const char* what;
    std::string bytes;
    bool offered;
  } cases[] = {
      {"a whole game", OtherGame(9), true},
      {"a game cut short", OtherGame(9).substr(0, 400), false},
      {"an ended game", std::string(save::kTitleLine) + "\r\n", false},
      {"a tax return", "Dear Sir,\r\n", false},
  };
  for (const Case& c : cases) {
    save::LetGoOfAutosave();
    Put(AutosaveName(1), c.bytes);
    EXPECT_EQ(save::AutosaveWaiting(), c.offered) << c.what;
    EXPECT_EQ(Contents(AutosaveName(1)), c.bytes) << c.what;
  }
}

// With the autosave off (a script, --no-autosave) nothing is offered, written or said.
TEST_F(AutosaveTest, OffItDoesNothing) {
  run.Autosave = false;
  Put(AutosaveName(1), OtherGame(9));
  EXPECT_FALSE(save::AutosaveWaiting());
  EXPECT_EQ(Keep(), "");
  save::DropAutosave();
  EXPECT_EQ(SortedNames(), std::vector<std::string>{AutosaveName(1)});
}

TEST_F(AutosaveTest, ANameThatLandsOnAnAutosaveIsKnown) {
  Keep();
  fs::create_symlink(AutosaveName(1), PathOf("LINK.DAT"));
  fs::create_hard_link(PathOf(AutosaveName(1)), PathOf("HARD.DAT"));
  Put("KOB.DAT", "a save\r\n");
  struct Case {
    std::string name;
    bool lands;
  } cases[] = {
      {"kob-autosave.dat", true},
      {"KOB-AUTOSAVE.DAT", true},
      {"./kob-autosave-3.dat", true},
      {"/elsewhere/Kob-Autosave-9.dat", true},
      {"LINK.DAT", true},
      {"HARD.DAT", true},
      {"KOB.DAT", false},
      {"kob-autosave.dat.old", false},
      {"kob-autosave-10.dat", false},
      {"NEW.DAT", false},
  };
  for (const Case& c : cases) EXPECT_EQ(save::LandsOnAutosave(c.name), c.lands) << c.name;
}

}  // namespace
}  // namespace kob::testing
