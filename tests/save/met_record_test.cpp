// What the player has met travels with the save, after the game's 199 lines; a file without
// it (an older build's) or with a broken one is still restored, and nothing met is lost.
#include <gtest/gtest.h>

#include "save/met_lines.h"
#include "save/save_file.h"
#include "save/save_fixture.h"
#include "shell/turn_loop.h"
#include "world/met.h"

namespace kob {
namespace {

using testing::SaveTest;

class MetRecordTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    game.CurrentRoom = 7;
    play.Met.RoomVisited[42] = kVisitedInTheDark;
    play.Met.RoomVisited[7] = kVisitedLit;
    play.Met.ExitsSeen[7] = 0xA5;
    play.Met.ExitsTaken[42] = world::ExitBit(1);
    play.Met.ObjectMet[24] = 1;
    play.Met.Sights[64] = 1;
    recorded_ = play.Met;
  }
  std::string GameLinesOnly() const {
    std::string text;
    for (const std::string& line : save::SaveFileLines(game)) text += line + "\r\n";
    return text;
  }
  MetRecord recorded_;
};

TEST_F(MetRecordTest, ASaveKeepsTheRecordAndRestoreBringsItBackWhole) {
  Save("");
  play.Met = MetRecord{};
  Restore("");
  EXPECT_EQ(play.Met, recorded_);
}

TEST_F(MetRecordTest, AFileWithoutAWholeRecordIsStillAGameAndLosesNothingMet) {
  const struct {
    const char* what;
    std::string tail;
  } cases[] = {
      {"an older build's file ends at line 199", ""},
      {"a tag of another kind", "Met 9\r\n"},
      {"the rooms' line cut short", "Met 1\r\n0120\r\n"},
      {"a digit too high", "Met 1\r\n" + std::string(50, '3') + "\r\n"},
  };
  for (const auto& c : cases) {
    play.Met = recorded_;
    game.PuzzleScore[1] = 10;
    game.PuzzleScore[22] = 100;  // the postman's name, said in the guardroom
    Put("OLD.DAT", GameLinesOnly() + c.tail);
    game.PuzzleScore[22] = 0;
    Restore("OLD.DAT");
    EXPECT_EQ(game.PuzzleScore[22], 100) << c.what << ": the game itself is restored";
    EXPECT_NE(play.Met.RoomVisited[42], kNotVisited) << c.what << ": kept";
    EXPECT_EQ(play.Met.ObjectMet[24], 1) << c.what << ": kept";
    EXPECT_EQ(play.Met.RoomVisited[32], kVisitedLit) << c.what << ": from its puzzle";
  }
}

TEST_F(MetRecordTest, UndoTakesBackWhatTheCommandMet) {
  game.DayClock = 10;  // broad day on the promenade
  game.CurrentRoom = 20;
  game.PreviousRoom = 20;
  world::NoteWhatThePlayerMeets();
  const MetRecord before = play.Met;
  console.TypeLine("west").TypeLine("look").TypeLine("undo").TypeLine("undo").TypeLine("score");
  shell::PlayOneTurn();
  shell::PlayOneTurn();
  EXPECT_NE(play.Met, before) << "a new place, noted at the prompt";
  shell::PlayOneTurn();
  EXPECT_EQ(game.CurrentRoom, 20);
  EXPECT_EQ(play.Met, before);
}

}  // namespace
}  // namespace kob
