// RESTORE of files that are not whole, sound save files: each is refused with a reply, and
// the game goes on exactly as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kob/msg/save.h"
#include "save/save_file.h"
#include "save/save_fixture.h"

namespace kob::testing {
namespace {

class DamagedFileTest : public SaveTest {
 protected:
  // A sound file to damage: the game as it stands, saved.
  std::vector<std::string> SoundFile() const { return save::SaveFileLines(game); }

  // Restores `bytes` and checks the refusal: `reply`, then the failure line, and nothing of
  // the game, the default name or the status line changed.
  void ExpectRefused(const std::string& bytes, std::string_view reply) {
    Put("BAD.DAT", bytes);
    const GameState before = game;
    console.ClearTranscript();
    Restore("bad.dat");
    EXPECT_TRUE(Said(reply)) << console.Transcript();
    EXPECT_TRUE(Said(msg::FilingFailed));
    EXPECT_FALSE(Said(msg::FilingDone));
    EXPECT_TRUE(Untouched(before)) << "a refused file changes nothing";
    EXPECT_EQ(run.SaveFileName, "KOB.DAT");
    EXPECT_FALSE(play.StatusClear);
    EXPECT_EQ(play.Handled, 1);
  }

  void SetUp() override {
    // A game under way, so that a refused restore has something to leave alone.
    game.CurrentRoom = 14, game.PreviousRoom = 2, game.DayClock = 33, game.TrollGone = 1;
    game.ObjectHeld[12] = kCarried, game.ObjectRoom[12] = 0;
    game.PostmanName = "Nobby";
  }
};

TEST_F(DamagedFileTest, AFileThatIsNoSaveFileIsRefused) {
  std::string random;
  for (int i = 0; i < 5000; ++i) random += static_cast<char>((i * 7919 + 13) % 256);
  std::string noQuote = JoinLines(SoundFile()).substr(1);  // "Molverane Kob" save file
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"Empty", ""},
      {"RandomBytes", random},
      {"FirstLineWithoutItsQuote", noQuote},
      {"OnlyTheQuote", "\"\r\n"},
      {"TenMegabytes", std::string(10 * 1024 * 1024, 'K')},
      {"ASaveFileWithAGiantTail", JoinLines(SoundFile()) + std::string(70 * 1024, '\n')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.bytes, msg::NotASaveFile);
  }
}

TEST_F(DamagedFileTest, AFileThatBreaksOffOrHoldsNonsenseIsDamaged) {
  struct Case {
    const char* name;
    int line;  // replaced by `text`, or with 0 the file is cut after `cut` lines
    const char* text;
    int cut = 0;
  } cases[] = {
      {"OnlyTheTitle", 0, "", 1},
      {"EndsHalfWay", 0, "", 100},
      {"EndsBeforeTheLastLine", 0, "", 198},
      {"WordForANumber", 10, "seventeen"},
      {"EmptyNumberLine", 20, ""},
      {"BlankNumberLine", 20, "   "},
      {"LettersAfterTheDigits", 12, "12abc"},
      {"JustASign", 11, "-"},
      {"BeyondSixteenBits", 50, "70000"},
      {"FarBeyondSixteenBits", 50, "99999999999999999999999"},
      {"LineLostAboveTheVerbLine", 39, "LOAD"},
      {"ControlCodeInAText", 13, "\x05"},
      {"CurrentRoomNone", 12, "0"},
      {"CurrentRoomBeyondTheIntro", 12, "52"},
      {"CurrentRoomTheIntro", 12, "51"},
      {"PreviousRoomTheIntro", 27, "51"},
      {"PreviousRoomNone", 27, "0"},
      {"PreviousRoomNoRoom", 27, "60"},
      {"PostmanStepNone", 10, "0"},
      {"PostmanStepBeyondHisRoute", 10, "32"},
      {"DayClockPastMidnight", 11, "120"},
      {"NightSightTooLong", 5, "15"},
      {"BodyTimerTooLong", 28, "11"},
      {"BoxerStageUnknown", 23, "8"},
      {"GorillaRoomNoRoom", 17, "51"},
      {"GorillaStepOffHisRoute", 18, "40"},
      {"GorillaStepBeyondHisRoute", 18, "68"},
      {"GuardStepBeyondHisRoute", 21, "59"},
      {"GuardRoomNoRoom", 37, "-1"},
      {"MavisNowhere", 30, "0"},
      {"ObjectRoomNoPlace", 42, "53"},
      {"ObjectHeldUnknown", 43, "2"},
      {"ObjectHeldNegative", 170, "-1"},
      {"CarriedAndInARoomToo", 75, "14"},
      {"WornButNotWearable", 76, "3"},
      {"BuriedButNotTheBody", 76, "4"},
      {"HiddenPlaceOfAnotherObject", 42, "51"},
      {"SlotWithOtherPoints", 113, "1"},
      {"SlotNeverAwarded", 80, "10"},
      {"ExitToNoRoom", 171, "51"},
      {"RouteStepNowhere", 184, "0"},
      {"RouteStepNoRoom", 189, "51"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = SoundFile();
    if (c.cut > 0) lines.resize(c.cut);
    if (c.line > 0) lines[c.line - 1] = c.text;
    ExpectRefused(JoinLines(lines), msg::SaveFileDamaged);
  }
}

TEST_F(DamagedFileTest, ALineLostInTheMiddleShowsAsDamage) {
  std::vector<std::string> lines = SoundFile();
  lines.erase(lines.begin() + 59);
  ExpectRefused(JoinLines(lines), msg::SaveFileDamaged);
}

TEST_F(DamagedFileTest, TheSoundFileItselfRestores) {
  // The cases above are damaged only by what each changes.
  Put("GOOD.DAT", JoinLines(SoundFile()));
  Restore("good.dat");
  EXPECT_TRUE(Said(msg::FilingDone)) << console.Transcript();
}

}  // namespace
}  // namespace kob::testing
