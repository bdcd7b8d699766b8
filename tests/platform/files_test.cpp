// Text files: line ends as the game's home system reads them, its error numbers, and saving
// that never destroys the previous file.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/system.h"

namespace kob::sys {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetForTests();
    std::string pattern = (fs::temp_directory_path() / "kob-files-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
  }
  void TearDown() override {
    // Owner permissions are given back first because one test makes the directory read-only, and
    // remove_all could not empty it otherwise.
    fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add);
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
  // Every name in the directory: a left-over temporary file shows here.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(directory_)) names.push_back(entry.path().filename());
    return names;
  }

  fs::path directory_;
};

// A lone CR, a CR LF and a lone LF each end a line, but LF followed by CR is two ends with an
// empty line between. Byte 26 ends the file wherever it stands, and its literal is split so that
// \x1A does not take the following f as another hex digit. A line longer than the capacity is cut
// to it and the rest of that row is dropped: with capacity 5, "abcdefgh" gives "abcde" and the
// next line is "ij".
TEST_F(FilesTest, LinesEndAtCrCrLfAndLoneLf) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t capacity;
    std::vector<std::string> lines;  // then empty lines for ever
  } cases[] = {
      {"AllThreeLineEnds", "one\rtwo\r\nthree\nfour", 255, {"one", "two", "three", "four"}},
      {"EmptyLines", "a\r\n\r\n\rb\n\nc\r\n", 255, {"a", "", "", "b", "", "c"}},
      {"LfThenCrIsTwoLineEnds", "a\n\rb", 255, {"a", "", "b"}},
      {"Byte26EndsTheFile",
       std::string("abc\r\nde\x1A"
                   "fg\r\nhi",
                   13),
       255,
       {"abc", "de"}},
      {"OverLongLineIsCut", "abcdefgh\r\nij\r\n", 5, {"abcde", "ij"}},
      {"CapacityOfExactLength", "abcde\r\nxyz", 5, {"abcde", "xyz"}},
      {"EmptyFile", "", 255, {}},
      {"HighBytesStay", "\xC9\xCD\xBB\r\n", 255, {"\xC9\xCD\xBB"}},
      // Line ends are looked for 256 bytes at a time: lines longer than that, and a line end
      // just past the first 256 bytes.
      {"LongLines",
       std::string(600, 'a') + "\r\n" + std::string(256, 'b') + "\nc",
       1000,
       {std::string(600, 'a'), std::string(256, 'b'), "c"}},
      {"LongLastLineWithoutEnd", std::string(700, 'z'), 255, {std::string(255, 'z')}},
  };
  // After the expected lines the file is at its end, and reading on gives empty strings while
  // IoResult stays kOk.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put("lines.txt", c.bytes);
    TextFile file;
    ASSERT_EQ(file.OpenRead(PathOf("lines.txt")), dos::kOk);
    for (const std::string& line : c.lines) EXPECT_EQ(file.ReadLine(c.capacity), line);
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.ReadLine(c.capacity), "");
    EXPECT_EQ(file.ReadLine(c.capacity), "");
    EXPECT_EQ(IoResult(), dos::kOk);
    EXPECT_EQ(file.Close(), dos::kOk);
  }
}

// ReadChar hands out CR and LF as they are. Once it reaches byte 26 it returns byte 26 on every
// later call, so the z after it is never read.
TEST_F(FilesTest, ReadCharSeesLineEndsAndThenByte26ForEver) {
  Put("kob.000", "X\r\ny\x1Az");
  TextFile file;
  ASSERT_EQ(file.OpenRead(PathOf("kob.000")), dos::kOk);
  for (char expected : {'X', '\r', '\n', 'y', '\x1A', '\x1A'}) EXPECT_EQ(file.ReadChar(), expected);
  EXPECT_EQ(IoResult(), dos::kOk);
}

TEST_F(FilesTest, TheLineAfterTheFirstCharacterIsTheRestOfTheFirstRow) {
  Put("kob.000", "Zintro\r\nsecond\r\n");
  TextFile file;
  ASSERT_EQ(file.OpenRead(PathOf("kob.000")), dos::kOk);
  EXPECT_EQ(file.ReadChar(), 'Z');
  EXPECT_EQ(file.ReadLine(50), "intro");
  EXPECT_EQ(file.ReadLine(50), "second");
}

// Each failed open returns the same number that IoResult then reports, and leaves the file closed.
// A path through a plain file counts as a missing path, a directory is access denied, and a drive
// letter is an invalid drive.
TEST_F(FilesTest, OpeningReportsTheHomeSystemsErrorNumbers) {
  Put("plain.txt", "x");
  fs::create_directory(directory_ / "folder");
  struct Case {
    std::string name;
    int error;
  } cases[] = {
      {PathOf("missing.txt"), dos::kFileNotFound},
      {PathOf("nowhere/missing.txt"), dos::kPathNotFound},
      {PathOf("plain.txt/inside"), dos::kPathNotFound},
      {PathOf("folder"), dos::kAccessDenied},
      {"A:SAVE1", dos::kInvalidDrive},
      {"", dos::kFileNotFound},
  };
  for (const Case& c : cases) {
    TextFile file;
    EXPECT_EQ(file.OpenRead(c.name), c.error) << c.name;
    EXPECT_EQ(IoResult(), c.error) << c.name;
    EXPECT_FALSE(file.IsOpen());
  }
}

TEST_F(FilesTest, AFileWithoutReadPermissionIsAccessDenied) {
  // The superuser can read a file that has no permissions, so this test could not see the refusal.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  Put("secret.dat", "x");
  chmod(PathOf("secret.dat").c_str(), 0);
  TextFile file;
  EXPECT_EQ(file.OpenRead(PathOf("secret.dat")), dos::kAccessDenied);
}

// A TextFile that was never opened gives kEndOfFile from ReadChar and empty lines, each setting
// IoResult to kInvalidHandle. Writing to a file opened for reading is refused in the same way.
TEST_F(FilesTest, UsingAFileThatIsNotOpenIsAnInvalidHandle) {
  TextFile file;
  EXPECT_EQ(file.ReadChar(), kEndOfFile);
  EXPECT_EQ(IoResult(), dos::kInvalidHandle);
  EXPECT_EQ(file.ReadLine(), "");
  EXPECT_EQ(IoResult(), dos::kInvalidHandle);
  EXPECT_EQ(file.WriteLine("x"), dos::kInvalidHandle);
  EXPECT_EQ(file.Close(), dos::kInvalidHandle);
  Put("read.txt", "x");
  ASSERT_EQ(file.OpenRead(PathOf("read.txt")), dos::kOk);
  EXPECT_EQ(file.WriteLine("x"), dos::kInvalidHandle);
}

TEST_F(FilesTest, WrittenLinesEndInCrLf) {
  TextFile file;
  ASSERT_EQ(file.Create(PathOf("KOB.DAT")), dos::kOk);
  EXPECT_EQ(file.WriteLine("\"Molverane Kob\" save file"), dos::kOk);
  EXPECT_EQ(file.WriteLine(""), dos::kOk);
  EXPECT_EQ(file.WriteLine("-1"), dos::kOk);
  EXPECT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(Contents("KOB.DAT"), "\"Molverane Kob\" save file\r\n\r\n-1\r\n");
  // Only KOB.DAT is in the directory after Close, so the save leaves no temporary file beside it.
  EXPECT_EQ(Names(), std::vector<std::string>{"KOB.DAT"});
  // The file is made as any new file would be, not private to its writer.
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(PathOf("KOB.DAT")).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

// While the file is open, KOB.DAT still reads as the old save; only Close makes the new contents
// appear under that name.
TEST_F(FilesTest, CreatingReplacesAnEarlierFileOnlyWhenClosed) {
  Put("KOB.DAT", "old save\r\n");
  TextFile file;
  ASSERT_EQ(file.Create(PathOf("KOB.DAT")), dos::kOk);
  file.WriteLine("new save");
  EXPECT_EQ(Contents("KOB.DAT"), "old save\r\n");
  ASSERT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(Contents("KOB.DAT"), "new save\r\n");
}

// A save over an earlier file keeps that file's permissions: one kept private stays private.
TEST_F(FilesTest, ASaveKeepsThePermissionsOfTheFileItReplaces) {
  // Private modes such as 0600 and group modes such as 0660 both come through the replacement
  // unchanged, whatever the umask would give a new file.
  for (mode_t mode : {0600, 0640, 0644, 0664, 0660}) {
    Put("KOB.DAT", "old save\r\n");
    ASSERT_EQ(chmod(PathOf("KOB.DAT").c_str(), mode), 0);
    TextFile file;
    ASSERT_EQ(file.Create(PathOf("KOB.DAT")), dos::kOk);
    file.WriteLine("new save");
    ASSERT_EQ(file.Close(), dos::kOk);
    EXPECT_EQ(Contents("KOB.DAT"), "new save\r\n");
    EXPECT_EQ(fs::status(PathOf("KOB.DAT")).permissions(), static_cast<fs::perms>(mode)) << mode;
  }
}

TEST_F(FilesTest, AFailedSaveLeavesThePreviousFileIntact) {
  struct Case {
    const char* name;
    FileOperation operation;
    int code;
    int skip;
    int closeResult;
  } cases[] = {
      {"FirstWriteFails", FileOperation::kWrite, dos::kWriteError, 0, dos::kWriteError},
      {"DiskFullHalfWay", FileOperation::kWrite, dos::kWriteError, 2, dos::kWriteError},
      {"DriveGoneAway", FileOperation::kWrite, dos::kDriveNotReady, 1, dos::kDriveNotReady},
      {"CloseFails", FileOperation::kClose, dos::kWriteError, 0, dos::kWriteError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put("KOB.DAT", "old save\r\n");
    InjectFileFault(c.operation, c.code, c.skip);
    TextFile file;
    ASSERT_EQ(file.Create(PathOf("KOB.DAT")), dos::kOk);
    int firstFailure = 0;
    for (int line = 1; line <= 4; ++line) {
      int result = file.WriteLine("line");
      if (result != dos::kOk && firstFailure == 0) firstFailure = line;
    }
    EXPECT_EQ(firstFailure, c.operation == FileOperation::kWrite ? c.skip + 1 : 0);
    EXPECT_EQ(file.Close(), c.closeResult);
    EXPECT_EQ(IoResult(), c.closeResult);
    EXPECT_EQ(Contents("KOB.DAT"), "old save\r\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"KOB.DAT"});
  }
}

// Discard and a TextFile destroyed while still open both leave the earlier save in place. The
// inner block makes sure forgotten is destroyed before the contents are checked.
TEST_F(FilesTest, AnAbandonedSaveLeavesThePreviousFileIntact) {
  Put("KOB.DAT", "old save\r\n");
  {
    TextFile discarded;
    ASSERT_EQ(discarded.Create(PathOf("KOB.DAT")), dos::kOk);
    discarded.WriteLine("new");
    EXPECT_EQ(discarded.Discard(), dos::kOk);
    EXPECT_FALSE(discarded.IsOpen());
    TextFile forgotten;
    ASSERT_EQ(forgotten.Create(PathOf("KOB.DAT")), dos::kOk);
    forgotten.WriteLine("new");
  }
  EXPECT_EQ(Contents("KOB.DAT"), "old save\r\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"KOB.DAT"});
}

// Create fails with the same numbers as opening for a missing directory, a directory in the name's
// place and a drive letter, and leaves the file closed.
TEST_F(FilesTest, CreatingReportsTheHomeSystemsErrorNumbers) {
  fs::create_directory(directory_ / "folder");
  struct Case {
    std::string name;
    int error;
  } cases[] = {
      {PathOf("nowhere/KOB.DAT"), dos::kPathNotFound},
      {PathOf("folder"), dos::kAccessDenied},
      {"b:save1", dos::kInvalidDrive},
  };
  for (const Case& c : cases) {
    TextFile file;
    EXPECT_EQ(file.Create(c.name), c.error) << c.name;
    EXPECT_FALSE(file.IsOpen());
  }
}

// A read-only save is refused with kAccessDenied rather than replaced. The directory is then made
// read-only too, so no new file can be made in it, and TearDown gives the permissions back.
TEST_F(FilesTest, AReadOnlySaveIsNotOverwritten) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  Put("KOB.DAT", "old save\r\n");
  chmod(PathOf("KOB.DAT").c_str(), 0444);
  TextFile file;
  EXPECT_EQ(file.Create(PathOf("KOB.DAT")), dos::kAccessDenied);
  chmod(directory_.c_str(), 0555);
  EXPECT_EQ(file.Create(PathOf("NEW.DAT")), dos::kAccessDenied);
  EXPECT_EQ(Contents("KOB.DAT"), "old save\r\n");
}

// Deleting a file that is already gone gives kFileNotFound, one in a missing directory gives
// kPathNotFound, and a directory is refused with kAccessDenied.
TEST_F(FilesTest, DeletingReportsWhatWasNotThere) {
  Put("KOB.DAT", "x");
  EXPECT_EQ(DeleteFile(PathOf("KOB.DAT")), dos::kOk);
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(DeleteFile(PathOf("KOB.DAT")), dos::kFileNotFound);
  EXPECT_EQ(DeleteFile(PathOf("nowhere/KOB.DAT")), dos::kPathNotFound);
  EXPECT_EQ(DeleteFile(directory_.string()), dos::kAccessDenied);
}

// The open fault fails only the first open. With a skip of 1, the first read passes and gives 'l';
// the next fails with kReadError and an empty line; reading then resumes with "ine" and kOk.
// ClearFileFaults drops the unused delete fault.
TEST_F(FilesTest, InjectedFaultsStrikeOnceAndThenClear) {
  Put("KOB.DAT", "line\r\n");
  InjectFileFault(FileOperation::kOpen, dos::kDriveNotReady);
  TextFile file;
  EXPECT_EQ(file.OpenRead(PathOf("KOB.DAT")), dos::kDriveNotReady);
  EXPECT_EQ(file.OpenRead(PathOf("KOB.DAT")), dos::kOk);
  InjectFileFault(FileOperation::kRead, dos::kReadError, 1);
  EXPECT_EQ(file.ReadChar(), 'l');
  EXPECT_EQ(file.ReadLine(), "");
  EXPECT_EQ(IoResult(), dos::kReadError);
  EXPECT_EQ(file.ReadLine(), "ine");
  EXPECT_EQ(IoResult(), dos::kOk);
  InjectFileFault(FileOperation::kDelete, dos::kWriteProtected);
  ClearFileFaults();
  EXPECT_EQ(DeleteFile(PathOf("KOB.DAT")), dos::kOk);
}

// A pipe and a device are refused with kAccessDenied before any read, so opening the pipe does not
// wait for a writer.
TEST_F(FilesTest, OnlyPlainFilesAreRead) {
  ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
  for (const std::string& name : {PathOf("pipe"), std::string("/dev/zero")}) {
    TextFile file;
    EXPECT_EQ(file.OpenRead(name), dos::kAccessDenied) << name << " is neither waited for nor read";
  }
}

// A file of exactly the limit is taken whole and not cut. A longer one is cut to the limit and
// Cut() reports it, so 10000 bytes with a limit of 10 give ten k's.
TEST_F(FilesTest, AReaderTakesInNoMoreThanItsLimit) {
  struct Case {
    std::size_t size, limit;
    bool cut;
  } cases[] = {{10, 10, false}, {11, 10, true}, {10000, 10, true}, {0, 0, false}, {5, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    Put("long.txt", std::string(c.size, 'k'));
    TextFile file;
    ASSERT_EQ(file.OpenRead(PathOf("long.txt"), c.limit), dos::kOk);
    EXPECT_EQ(file.Cut(), c.cut);
    EXPECT_EQ(file.ReadLine(), std::string(std::min(c.size, c.limit), 'k'));
  }
}

// A byte above 127 in a name is turned into its UTF-8 form on disk, and the same typed name then
// opens and deletes that file.
TEST_F(FilesTest, LettersAbove127AreNamedInUtf8) {
  const std::string typed = PathOf("CAF\x82.DAT");  // an e acute in code page 437
  TextFile file;
  ASSERT_EQ(file.Create(typed), dos::kOk);
  file.WriteLine("x");
  ASSERT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(Names(), std::vector<std::string>{"CAF\xC3\xA9.DAT"});
  EXPECT_EQ(file.OpenRead(typed), dos::kOk);
  EXPECT_EQ(DeleteFile(typed), dos::kOk);
}

// FreeSpace accepts a file not yet made, a directory or a bare relative name, and gives 0 when the
// path's directory is missing. After FixFreeSpace it returns the fixed amount instead.
TEST_F(FilesTest, FreeSpaceIsThatOfTheFileSystemHoldingThePath) {
  EXPECT_GT(FreeSpace(PathOf("KOB.DAT")), 0u);
  EXPECT_GT(FreeSpace(directory_.string()), 0u);
  EXPECT_GT(FreeSpace("KOB.DAT"), 0u);
  EXPECT_EQ(FreeSpace(PathOf("nowhere/KOB.DAT")), 0u);
  FixFreeSpace(1023);
  EXPECT_EQ(FreeSpace("KOB.DAT"), 1023u);
}

}  // namespace
}  // namespace kob::sys
