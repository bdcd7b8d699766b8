// Where KOB.000 is looked for: the current directory first, then the installed data
// directory, then beside the program; the first place that holds the file wins.
#include "platform/data_places.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace kob::sys {
namespace {

// Between the installed directory and the program's own directory comes share/molverane-kob beside
// the program's parent: for /opt/kob/bin that is /opt/kob/share/molverane-kob. For /usr/bin it
// would be /usr/share/molverane-kob, which is the installed directory again, so it is listed only
// once. A trailing slash does not make a second entry, and an empty program directory adds
// nothing.
TEST(DataFilePlacesFor, TheCurrentDirectoryThenTheInstalledOneThenBesideTheProgram) {
  struct Case {
    std::string current, installed, program;
    std::vector<std::string> expected;
  } cases[] = {
      {"/home/p",
       "/usr/share/molverane-kob",
       "/usr/bin",
       {"/home/p", "/usr/share/molverane-kob", "/usr/bin"}},
      {"/home/p",
       "/usr/local/share/molverane-kob",
       "/opt/kob/bin",
       {"/home/p", "/usr/local/share/molverane-kob", "/opt/kob/share/molverane-kob",
        "/opt/kob/bin"}},
      // A build that was never installed: the program sits beside its KOB.000.
      {"/tmp",
       "/usr/local/share/molverane-kob",
       "/src/kob/build",
       {"/tmp", "/usr/local/share/molverane-kob", "/src/kob/share/molverane-kob",
        "/src/kob/build"}},
      // Each place once, however it is written.
      {"/usr/share/molverane-kob/",
       "/usr/share/molverane-kob",
       "/usr/bin",
       {"/usr/share/molverane-kob", "/usr/bin"}},
      {"/home/p", "/usr/share/molverane-kob", "", {"/home/p", "/usr/share/molverane-kob"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFilePlacesFor(c.current, c.installed, c.program), c.expected) << c.program;
  }
}

class FindDataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place and makes a directory that no other run shares, so the
    // three places start out empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "kob-places-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    for (const char* place : {"first", "second", "third"})
      std::filesystem::create_directory(root_ / place);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::string Place(const char* name) const { return (root_ / name).string(); }
  void PutFile(const char* place) const { std::ofstream(root_ / place / "KOB.000") << "K"; }

  std::filesystem::path root_;
};

// The file is put in the places from last to first, so each new copy must take over the answer.
// With no copy anywhere the result is nullopt.
TEST_F(FindDataFileTest, TheFirstPlaceThatHoldsTheFileWins) {
  std::vector<std::string> places = {Place("first"), Place("second"), Place("third")};
  EXPECT_EQ(FindDataFile("KOB.000", places), std::nullopt);
  PutFile("third");
  EXPECT_EQ(FindDataFile("KOB.000", places), Place("third") + "/KOB.000");
  PutFile("second");
  EXPECT_EQ(FindDataFile("KOB.000", places), Place("second") + "/KOB.000");
  PutFile("first");
  EXPECT_EQ(FindDataFile("KOB.000", places), Place("first") + "/KOB.000");
}

// The missing place comes first and the first place holds only a directory called KOB.000, so the
// search must pass over both without stopping or failing.
TEST_F(FindDataFileTest, ADirectoryOfThatNameOrAMissingPlaceIsPassedOver) {
  std::filesystem::create_directory(root_ / "first" / "KOB.000");
  PutFile("second");
  std::vector<std::string> places = {Place("missing"), Place("first"), Place("second")};
  EXPECT_EQ(FindDataFile("KOB.000", places), Place("second") + "/KOB.000");
}

// The list is worked out from the normalized current directory and the installed directory.
// FixDataFilePlaces replaces it with a given list until it is called with nullopt, after which the
// worked-out list comes back unchanged.
TEST(DataFilePlaces, StartsInTheCurrentDirectoryAndCanBeFixedForTests) {
  std::vector<std::string> real = DataFilePlaces();
  ASSERT_GE(real.size(), 2u);
  EXPECT_EQ(real[0], std::filesystem::current_path().lexically_normal().string());
  EXPECT_EQ(real[1], InstalledDataDirectory());
  FixDataFilePlaces(std::vector<std::string>{"/nowhere"});
  EXPECT_EQ(DataFilePlaces(), std::vector<std::string>{"/nowhere"});
  FixDataFilePlaces(std::nullopt);
  EXPECT_EQ(DataFilePlaces(), real);
}

}  // namespace
}  // namespace kob::sys
