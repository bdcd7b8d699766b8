// The file-changed hook: told of every save that reached its file and every deletion, and of
// nothing that left the files as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"

namespace kob::sys {
namespace {

namespace fs = std::filesystem;

// Names the hook has been given, in the order given; SetUp empties it for each case.
std::vector<std::string> told;

void Remember(const std::string& name) {
  told.push_back(name);
}

class FileChangedTest : public ::testing::Test {
 protected:
  // The hook is set only after OLD.DAT is written, so the making of that file is never among the
  // names reported.
  void SetUp() override {
    ResetForTests();
    told.clear();
    std::string pattern = (fs::temp_directory_path() / "kob-changed-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    std::ofstream(PathOf("OLD.DAT")) << "an earlier save\r\n";
    OnFileChanged(Remember);
  }
  void TearDown() override {
    // The hook is cleared here so that nothing done after this fixture reports into told.
    OnFileChanged(nullptr);
    fs::remove_all(directory_);
    ResetForTests();
  }
  std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }

  fs::path directory_;
};

// Writes one line to `name` and closes the file.
void Save(const std::string& name) {
  TextFile file;
  file.Create(name);
  file.WriteLine("\"Molverane Kob\" save file");
  file.Close();
}

// One scenario: act runs against the fresh directory's path, and expected lists the names the hook
// should receive, in order.
struct Case {
  const char* what;
  std::function<void(const std::string& directory)> act;
  std::vector<std::string> expected;  // names relative to the directory
};

TEST_F(FileChangedTest, TellsOfFinishedSavesAndDeletionsOnly) {
  const std::vector<Case> cases = {
      {"a finished save", [](const std::string& d) { Save(d + "/KOB.DAT"); }, {"KOB.DAT"}},
      {"a save over an earlier one",
       [](const std::string& d) { Save(d + "/OLD.DAT"); },
       {"OLD.DAT"}},
      {"an abandoned save",
       [](const std::string& d) {
         // Discard ends the file without finishing the save, so the hook counts nothing as
         // changed.
         TextFile file;
         file.Create(d + "/KOB.DAT");
         file.WriteLine("half a save");
         file.Discard();
       },
       {}},
      {"a save whose writing fails",
       [](const std::string& d) {
         // The injected write fault makes the save fail, and a save that never reached its file is
         // not reported.
         InjectFileFault(FileOperation::kWrite, dos::kWriteError);
         Save(d + "/KOB.DAT");
       },
       {}},
      {"a save whose closing fails",
       [](const std::string& d) {
         InjectFileFault(FileOperation::kClose, dos::kWriteError);
         Save(d + "/KOB.DAT");
       },
       {}},
      {"a save to a missing directory", [](const std::string& d) { Save(d + "/NO/KOB.DAT"); }, {}},
      {"reading a file",
       [](const std::string& d) {
         // Opening and reading an existing file leaves it as it was, so the hook is not called.
         TextFile file;
         file.OpenRead(d + "/OLD.DAT");
         file.ReadLine();
         file.Close();
       },
       {}},
      {"a deletion", [](const std::string& d) { DeleteFile(d + "/OLD.DAT"); }, {"OLD.DAT"}},
      {"deleting what is not there", [](const std::string& d) { DeleteFile(d + "/NONE.DAT"); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case runs in a fresh directory, with told empty and the hook set again. The fixture's
    // own SetUp and TearDown still run once around the whole test.
    TearDown();
    SetUp();
    c.act(directory_.string());
    std::vector<std::string> expected;
    // The hook receives the full path that was saved or deleted, so the expected names are made
    // full in the same way.
    for (const std::string& name : c.expected) expected.push_back(PathOf(name));
    EXPECT_EQ(told, expected);
  }
}

}  // namespace
}  // namespace kob::sys
