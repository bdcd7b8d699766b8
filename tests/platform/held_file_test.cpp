// Held files, on real files in a temporary directory: only a plain file of the player's own
// that starts with the mark is ever taken, two holders exclude each other (in one program as
// in two), a replacement passes the hold on and is whole or nothing, and nothing that is not
// the file held is ever written, replaced or deleted.
#include "platform/held_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"

namespace kob::sys {
namespace {

namespace fs = std::filesystem;
using Claim = HeldFile::Claim;

constexpr std::string_view kMark = "\"Molverane Kob\" save file";
constexpr std::size_t kLimit = 64 * 1024;

class HeldFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetForTests();
    std::string pattern = (fs::temp_directory_path() / "kob-held-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    fs::create_directory(directory_ / "elsewhere");
  }
  void TearDown() override {
    fs::remove_all(directory_);
    ResetForTests();
  }

  std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
  std::string Contents(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(directory_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A game's file: the mark, then `words`.
  static std::vector<std::string> Lines(const std::string& words) {
    return {std::string(kMark), words};
  }
  static std::string Bytes(const std::string& words) {
    return std::string(kMark) + "\r\n" + words + "\r\n";
  }

  fs::path directory_;
};

TEST_F(HeldFileTest, ANewFileIsMadeWholeAndHeld) {
  HeldFile file;
  ASSERT_EQ(file.ClaimNew(PathOf("game.dat"), Lines("first")), Claim::kHeld);
  EXPECT_TRUE(file.Holding());
  EXPECT_EQ(Contents("game.dat"), Bytes("first"));
  EXPECT_EQ(file.ClaimNew(PathOf("game.dat"), Lines("second")), Claim::kExists);
  EXPECT_FALSE(file.Holding()) << "a new claim lets go of the old one first";
  EXPECT_EQ(Contents("game.dat"), Bytes("first"));
}

// The hold belongs to the open file: a second holder in the same program is refused, as one in
// another program would be, until the first lets go or is gone.
TEST_F(HeldFileTest, TwoHoldersExcludeEachOtherEvenInOneProgram) {
  HeldFile first, second;
  std::string bytes;
  ASSERT_EQ(first.ClaimNew(PathOf("game.dat"), Lines("first")), Claim::kHeld);
  EXPECT_EQ(second.ClaimExisting(PathOf("game.dat"), kMark, kLimit, bytes), Claim::kHeldElsewhere);
  EXPECT_TRUE(bytes.empty());
  // Replacing passes the hold to the new file before it takes the name.
  ASSERT_EQ(first.Replace(Lines("replaced")), dos::kOk);
  EXPECT_EQ(second.ClaimExisting(PathOf("game.dat"), kMark, kLimit, bytes), Claim::kHeldElsewhere);
  first.LetGo();
  EXPECT_EQ(Contents("game.dat"), Bytes("replaced")) << "letting go leaves the file";
  ASSERT_EQ(second.ClaimExisting(PathOf("game.dat"), kMark, kLimit, bytes), Claim::kHeld);
  EXPECT_EQ(bytes, Bytes("replaced"));
  {
    HeldFile gone;  // a holder that ends, as a program does however it ends
    second.LetGo();
    ASSERT_EQ(gone.ClaimExisting(PathOf("game.dat"), kMark, kLimit, bytes), Claim::kHeld);
  }
  EXPECT_EQ(first.ClaimExisting(PathOf("game.dat"), kMark, kLimit, bytes), Claim::kHeld);
}

// Whatever is not a plain file of the player's that starts with the mark is never taken, and
// is left exactly as it was, seen from where a link leads too.
TEST_F(HeldFileTest, NothingButThePlayersOwnMarkedFileIsTaken) {
  struct Case {
    const char* what;
    std::function<void()> make;  // makes "game.dat"
    Claim expected;
  } cases[] = {
      {"nothing", [] {}, Claim::kAbsent},
      {"a link to a marked file",
       [this] {
         Put("elsewhere/target", Bytes("someone else's"));
         fs::create_symlink(PathOf("elsewhere/target"), PathOf("game.dat"));
       },
       Claim::kNotOurs},
      {"a link that leads nowhere",
       [this] { fs::create_symlink(PathOf("elsewhere/missing"), PathOf("game.dat")); },
       Claim::kNotOurs},
      {"a directory", [this] { fs::create_directory(PathOf("game.dat")); }, Claim::kNotOurs},
      {"a pipe", [this] { ASSERT_EQ(mkfifo(PathOf("game.dat").c_str(), 0644), 0); },
       Claim::kNotOurs},
      {"another program's file", [this] { Put("game.dat", "Dear Sir, my tax return.\r\n"); },
       Claim::kNotOurs},
      {"an empty file", [this] { Put("game.dat", ""); }, Claim::kNotOurs},
      {"a file too long to be ours", [this] { Put("game.dat", Bytes(std::string(kLimit, 'x'))); },
       Claim::kNotOurs},
      {"the player's own marked file", [this] { Put("game.dat", Bytes("mine")); }, Claim::kHeld},
  };
  for (const Case& c : cases) {
    TearDown();  // a fresh directory for every case
    SetUp();
    c.make();
    const auto kind = fs::symlink_status(PathOf("game.dat")).type();
    const std::string target = Contents("elsewhere/target");
    HeldFile file;
    std::string bytes;
    EXPECT_EQ(file.ClaimExisting(PathOf("game.dat"), kMark, kLimit, bytes), c.expected) << c.what;
    EXPECT_EQ(file.Holding(), c.expected == Claim::kHeld) << c.what;
    EXPECT_EQ(file.ClaimNew(PathOf("game.dat"), Lines("new")),
              c.expected == Claim::kAbsent ? Claim::kHeld : Claim::kExists)
        << c.what;
    EXPECT_EQ(fs::symlink_status(PathOf("game.dat")).type(),
              c.expected == Claim::kAbsent ? fs::file_type::regular : kind)
        << c.what;
    EXPECT_EQ(Contents("elsewhere/target"), target) << c.what << ": the link's target";
    EXPECT_FALSE(fs::exists(PathOf("elsewhere/missing"))) << c.what;
  }
}

// A file of another user is never taken, even one that starts with the mark. Only the
// superuser can give a file away, so that is who this test needs.
TEST_F(HeldFileTest, AnotherUsersFileIsNeverTaken) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can make a file of another user";
  Put("game.dat", Bytes("someone else's"));
  ASSERT_EQ(chown(PathOf("game.dat").c_str(), 65534, 65534), 0);
  HeldFile file;
  std::string bytes;
  EXPECT_EQ(file.ClaimExisting(PathOf("game.dat"), kMark, kLimit, bytes), Claim::kNotOurs);
  EXPECT_EQ(Contents("game.dat"), Bytes("someone else's"));
}

// Replace and Remove act on the file held only: once someone else has put a link (or anything
// else) in its name, that is left alone, and the link's target too.
TEST_F(HeldFileTest, WhatSomeoneElsePutInTheNameIsLeftAlone) {
  for (bool remove : {false, true}) {
    TearDown();
    SetUp();
    HeldFile file;
    ASSERT_EQ(file.ClaimNew(PathOf("game.dat"), Lines("mine")), Claim::kHeld);
    Put("elsewhere/target", "private notes\n");
    fs::remove(PathOf("game.dat"));
    fs::create_symlink(PathOf("elsewhere/target"), PathOf("game.dat"));
    EXPECT_FALSE(file.StillThere());
    if (remove) {
      file.Remove(kMark);
    } else {
      EXPECT_EQ(file.Replace(Lines("again")), dos::kAccessDenied);
    }
    EXPECT_TRUE(fs::is_symlink(PathOf("game.dat"))) << remove;
    EXPECT_EQ(Contents("elsewhere/target"), "private notes\n") << remove;
    EXPECT_EQ(Names(), (std::vector<std::string>{"elsewhere", "game.dat"})) << remove;
  }
}

TEST_F(HeldFileTest, ARemovedFileIsGoneAndOneThatCannotGoIsCutToItsMark) {
  HeldFile file;
  ASSERT_EQ(file.ClaimNew(PathOf("game.dat"), Lines("a game")), Claim::kHeld);
  EXPECT_EQ(file.Remove(kMark), dos::kOk);
  EXPECT_FALSE(file.Holding());
  EXPECT_FALSE(fs::exists(PathOf("game.dat")));
  // A directory made read-only during play: the file stays, but holds no game.
  ASSERT_EQ(file.ClaimNew(PathOf("game.dat"), Lines("a game")), Claim::kHeld);
  InjectFileFault(FileOperation::kDelete, dos::kAccessDenied);
  EXPECT_EQ(file.Remove(kMark), dos::kAccessDenied);
  EXPECT_FALSE(file.Holding());
  EXPECT_EQ(Contents("game.dat"), std::string(kMark) + "\r\n");
}

// A replacement that fails at any step leaves the file held as it was, and no temporary file.
TEST_F(HeldFileTest, AFailedReplacementChangesNothing) {
  const FileOperation steps[] = {FileOperation::kCreate, FileOperation::kWrite,
                                 FileOperation::kSync, FileOperation::kRename};
  for (FileOperation step : steps) {
    TearDown();
    SetUp();
    HeldFile file;
    ASSERT_EQ(file.ClaimNew(PathOf("game.dat"), Lines("kept")), Claim::kHeld);
    InjectFileFault(step, dos::kWriteError);
    EXPECT_EQ(file.Replace(Lines("lost")), dos::kWriteError);
    EXPECT_EQ(Contents("game.dat"), Bytes("kept"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"elsewhere", "game.dat"}));
    EXPECT_TRUE(file.StillThere());
    EXPECT_EQ(file.Replace(Lines("next")), dos::kOk) << "the hold is not lost";
    EXPECT_EQ(Contents("game.dat"), Bytes("next"));
  }
  // A full disk at the making of a new file leaves no half-made file behind.
  TearDown();
  SetUp();
  FillDiskAfter(10);
  HeldFile file;
  EXPECT_EQ(file.ClaimNew(PathOf("game.dat"), Lines("too much")), Claim::kFailed);
  EXPECT_EQ(IoResult(), dos::kWriteError);
  EXPECT_EQ(Names(), (std::vector<std::string>{"elsewhere"}));
}

TEST_F(HeldFileTest, AReplacementKeepsThePermissionsOfTheFileItReplaces) {
  HeldFile file;
  ASSERT_EQ(file.ClaimNew(PathOf("game.dat"), Lines("first")), Claim::kHeld);
  fs::permissions(PathOf("game.dat"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(file.Replace(Lines("second")), dos::kOk);
  EXPECT_EQ(fs::status(PathOf("game.dat")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace kob::sys
