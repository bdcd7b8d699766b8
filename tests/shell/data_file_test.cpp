// KOB.000: the records go into their tables, unscrambled; a file that cannot be read ends
// the program with exit code 1 and says where it looked.
#include "shell/data_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "kob/msg/startup.h"
#include "platform/data_places.h"
#include "platform/files.h"
#include "platform/system.h"
#include "shell_fixture.h"
#include "support/transcript.h"
#include "text/printer.h"
#include "text/scramble.h"

namespace kob::shell {
namespace {

// 14 + 10 + 8 + 12 + 7 + 6 + 19 + 150 + 45 = 271 records, filled in this order: intro text, Mavis,
// Ernie, pirate, room 25, room 49, Alan, 50 rooms of three lines each, and 45 object descriptions.
constexpr int kRecords = 14 + 10 + 8 + 12 + 7 + 6 + 19 + 150 + 45;

// A data file whose record i (counted from 1) reads "record i", each line scrambled as the
// game stores it; the first `count` records only.
std::string DataFile(int count, std::string_view lineEnd = "\r\n") {
  // The file opens with one character ahead of the records; the "first character" fault case fails
  // the read of this character.
  std::string file = "K";
  for (int i = 1; i <= count; ++i)
    file += ReverseShiftDown("record " + std::to_string(i)) + std::string(lineEnd);
  return file;
}

class DataFileLoading : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Set to something other than "KOB.DAT" so the tests can see the loader replace it.
    run.SaveFileName = Directory();
    run.WrapColumn = 70;
  }
  // Loads the file and returns the exit code, or -1 when the program went on.
  int Load() {
    try {
      LoadDataFile();
    } catch (const sys::ExitRequest& exit) {
      return exit.code;
    }
    return -1;
  }
};

TEST_F(DataFileLoading, PutsEveryRecordInItsTable) {
  // CR LF, a lone CR and a lone LF must each split the records the same way.
  for (std::string_view lineEnd : {"\r\n", "\r", "\n"}) {
    // Each pass clears the tables and the save name, so values left by an earlier line ending
    // cannot satisfy the checks.
    loaded = LoadedTables{};
    run.SaveFileName = Directory();
    Put("KOB.000", DataFile(kRecords, lineEnd));
    ASSERT_EQ(Load(), -1);
    EXPECT_EQ(loaded.IntroText[1], "record 1");
    EXPECT_EQ(loaded.IntroText[14], "record 14");
    EXPECT_EQ(loaded.MavisRemarks[1], "record 15");
    EXPECT_EQ(loaded.ErnieRemarks[1], "record 25");
    EXPECT_EQ(loaded.PirateRemarks[1], "record 33");
    EXPECT_EQ(loaded.Room25Remarks[1], "record 45");
    EXPECT_EQ(loaded.Room49Remarks[1], "record 52");
    EXPECT_EQ(loaded.AlanRemarks[19], "record 76");
    EXPECT_EQ(loaded.RoomText[1][1], "record 77");
    EXPECT_EQ(loaded.RoomText[1][3], "record 79");
    EXPECT_EQ(loaded.RoomText[50][3], "record 226");
    EXPECT_EQ(loaded.ObjectDescription[45], "record 271");
    EXPECT_EQ(run.SaveFileName, "KOB.DAT");
  }
}

TEST_F(DataFileLoading, AShortFileLeavesTheMissingRecordsEmpty) {
  Put("KOB.000", DataFile(100));
  ASSERT_EQ(Load(), -1);
  EXPECT_EQ(loaded.RoomText[8][3], "record 100");
  EXPECT_TRUE(loaded.RoomText[9][1].empty());
  EXPECT_TRUE(loaded.ObjectDescription[45].empty());
}

TEST_F(DataFileLoading, EndsTheProgramWhenTheFileCannotBeRead) {
  struct Case {
    const char* name;
    bool present;
    sys::FileOperation fault;
    // The number of reads allowed to succeed before the fault, with the first character counting
    // as one; kRecords therefore lets 271 reads pass and fails the last record.
    int skip;
  } cases[] = {
      {"missing", false, sys::FileOperation::kOpen, 0},
      {"the first character", true, sys::FileOperation::kRead, 0},
      {"a record", true, sys::FileOperation::kRead, 100},
      {"the last record", true, sys::FileOperation::kRead, kRecords},
  };
  const std::string elsewhere = Directory() + "/elsewhere";
  // Two places are searched, and a missing file lists both of them joined by " and ".
  sys::FixDataFilePlaces(std::vector<std::string>{Directory(), elsewhere});
  for (const Case& c : cases) {
    // Faults and the file are cleared each pass, so one case's injected fault cannot carry into
    // the next.
    sys::ClearFileFaults();
    std::remove("KOB.000");
    if (c.present) {
      Put("KOB.000", DataFile(kRecords));
      sys::InjectFileFault(c.fault, sys::dos::kReadError, c.skip);
    }
    Console().ClearTranscript();
    // The cursor is hidden beforehand, so the final check shows the loader restores the normal
    // cursor before it exits.
    con::SetCursorShape(con::CursorShape::kHidden);
    EXPECT_EQ(Load(), 1) << c.name;
    // A file that fails names its own directory; a missing one every place searched.
    std::string expected = testing::Plain(msg::DataFileReadError) + Directory() +
                           (c.present ? "" : " and " + elsewhere);
    EXPECT_EQ(testing::WithoutLineEnds(Console().Transcript()), expected) << c.name;
    EXPECT_EQ(Console().Cursor(), con::CursorShape::kNormal) << c.name;
  }
}

TEST_F(DataFileLoading, ReadsTheFirstFileFoundAlongThePlaces) {
  // Only the second place has the file, and the first place's directory does not exist yet, so the
  // search must move past it.
  std::filesystem::create_directories("second/third");
  Put("second/third/KOB.000", DataFile(kRecords));
  sys::FixDataFilePlaces(
      std::vector<std::string>{Directory() + "/first", Directory() + "/second/third"});
  ASSERT_EQ(Load(), -1);
  EXPECT_EQ(loaded.ObjectDescription[45], "record 271");
  EXPECT_EQ(run.SaveFileName, "KOB.DAT") << "the saves stay in the current directory";

  // Now the first place holds a three-record file; an empty ObjectDescription[45] proves that file
  // was read instead of the full one.
  std::filesystem::create_directory("first");
  Put("first/KOB.000", DataFile(3));
  ASSERT_EQ(Load(), -1);
  EXPECT_TRUE(loaded.ObjectDescription[45].empty()) << "the first place wins";
}

}  // namespace
}  // namespace kob::shell
