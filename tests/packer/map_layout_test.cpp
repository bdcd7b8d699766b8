// The layout of Alan's map: the real one passes; a layout with a room in two places, two rooms
// in one, a way that no straight line draws, a line through a room or across another line is
// refused with the file's line.
#include "packer/map_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace kob::packer {
namespace {

constexpr const char* kFile = "world/map.layout";

std::string RealLayout() {
  std::ifstream in(std::string(KOB_DATA_SOURCE_DIR) + "/world/map.layout");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The real layout with room `room`'s line replaced by `line` (empty: taken out).
std::string WithRoom(int room, const std::string& line) {
  const std::regex its("\\n *" + std::to_string(room) + " +[0-9]+ +[0-9]+ +[0-9]+ *\\n");
  return std::regex_replace(RealLayout(), its, "\n" + line + (line.empty() ? "" : "\n"));
}

Diagnostics Check(const std::string& layout, std::vector<MapWay> ways = EveryWay()) {
  Diagnostics diagnostics;
  std::istringstream in(layout);
  CheckMapLayout(ReadMapLayout(in, kFile, diagnostics), ways, diagnostics);
  return diagnostics;
}

// The first error whose message holds `words`, formatted; empty if none.
std::string Error(const Diagnostics& diagnostics, const std::string& words) {
  for (const Diagnostic& d : diagnostics.All())
    if (d.error && d.message.find(words) != std::string::npos) return Format(d);
  return "";
}

TEST(MapLayoutTest, TheGamesOwnLayoutDrawsEveryExit) {
  const Diagnostics diagnostics = Check(RealLayout());
  for (const Diagnostic& d : diagnostics.All()) ADD_FAILURE() << Format(d);
  EXPECT_FALSE(RealLayout().empty());
}

TEST(MapLayoutTest, AFaultyLayoutIsRefusedWithItsLine) {
  const struct {
    const char* what;
    std::string layout;
    const char* message;
  } cases[] = {
      {"two rooms in one place: the police station on the zoo gate", WithRoom(13, "13 1 4 4"),
       "rooms 3 and 13 are both placed at page 1, column 4, row 4"},
      {"a room placed twice", RealLayout() + "12 2 5 5\n", "room 12 is placed twice"},
      {"a room placed nowhere", WithRoom(12, ""), "room 12 has no place on the map"},
      {"a place off the grid", WithRoom(12, "12 1 7 5"), "a place is a page from 1"},
      {"a line that is no place", WithRoom(12, "12 1 4"), "expected four numbers"},
      {"no room 51", RealLayout() + "51 1 1 1\n", "room 51 is not a room of the world"},
      {"south that is no straight line", WithRoom(11, "11 1 1 5"),
       "the exit south from room 5 to room 11 cannot be drawn"},
      {"north drawn downwards", WithRoom(16, "16 1 4 6"),
       "the exit north from room 14 to room 16 cannot be drawn"},
      {"a line through two rooms", WithRoom(13, "13 1 1 5"),
       "the exit in from room 12 to room 13 crosses room 11"},
      {"two lines across each other",
       std::regex_replace(WithRoom(29, "29 1 1 2"), std::regex("\\n *10 +1 +1 +3 *\\n"),
                          "\n10 1 2 1\n"),
       "the line from room 6 to room 29 crosses the line from room 9 to room 10 at column 2, "
       "row 2"},
      {"an empty page", WithRoom(49, "49 6 1 6"), "page 5 holds no room"},
  };
  for (const auto& c : cases) {
    const Diagnostics diagnostics = Check(c.layout);
    const std::string error = Error(diagnostics, c.message);
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(error.starts_with(kFile)) << c.what << ": " << error;
  }
}

TEST(MapLayoutTest, TheErrorNamesTheLineOfTheRoomPlacedSecond) {
  const Diagnostics diagnostics = Check("1 1 1 1\n# a comment\n\n2 1 1 1\n");
  EXPECT_EQ(Error(diagnostics, "both placed"),
            "world/map.layout:4: error: rooms 1 and 2 are both placed at page 1, column 1, row 1");
}

// A way that a rule makes is kept under a slot of its room's record: an exit of the room must
// never have that slot, or the two would be one.
TEST(MapLayoutTest, ARulesWayMayNotShareItsSlotWithAnExit) {
  std::vector<MapWay> ways = EveryWay();
  ways.push_back({1, 1, 31, false});  // the Tube kept under north, where the square has one
  EXPECT_FALSE(Error(Check(RealLayout(), ways), "which room 1 uses for an exit").empty());
}

}  // namespace
}  // namespace kob::packer
