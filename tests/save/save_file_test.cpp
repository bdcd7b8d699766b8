// The save file itself: its lines in their order and encoding, a game that comes back whole,
// and numbers that wrap as the home system read them.
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kob/msg/save.h"
#include "kob/names.h"
#include "save/met_lines.h"
#include "save/save_fixture.h"
#include "support/world_invariants.h"
#include "world/map.h"
#include "world/new_game.h"
#include "world/puzzles.h"

namespace kob::testing {
namespace {

using SaveFileTest = SaveTest;

// A game well under way: every saved variable away from its new-game value, the bytes that
// the file writes as negative numbers among them, and texts with packed codes in them.
GameState MidGame() {
  GameState s = game;
  s.BallBurst = 1, s.CarrotEaten = 7, s.AlanState = 3, s.BombDug = 1, s.MilkState = 4;
  s.TailorStage = 253, s.PostmanStep = 17, s.DayClock = 101, s.CurrentRoom = room::TubeStation;
  s.PostmanName = "Percy \xC8 Puddlegate\xFF";
  s.CardInserted = 1, s.WalrusWolfGone = 1, s.TailorState = 255, s.GorillaRoom = room::TrollsCave;
  s.GorillaStep = 60, s.OiledFlag = 1, s.Room37Boom = 1, s.GuardStep = 33, s.BoxerCount = 2;
  s.BoxerState = 5, s.RainState = 255, s.AlanAttacks = 1, s.SlideCount = 2;
  s.PreviousRoom = 255, s.BodyTimer = 9, s.MavisWandering = 1, s.MavisRoom = room::LakeShore;
  s.PostmanDead = 1, s.SeedInMouth = 1, s.GorillaState = 2, s.ErnieState = 2;
  s.PirateState = 1, s.ThiefState = 3, s.GuardRoom = room::SandyCave, s.TripwireSprung = 1,
  s.TrollGone = 1;
  s.DoorWord = "GLUMPH";
  // Every puzzle solved (slot 14 is never awarded).
  for (int slot = 1; slot <= 40; ++slot) s.PuzzleScore[slot] = Byte(kSlotPoints[slot]);
  for (int object = 1; object <= kObjectCount; ++object) s.ObjectRoom[object] = Byte(object);
  s.ObjectRoom[object::Torch] = 0, s.ObjectHeld[object::Torch] = kCarried;
  s.ObjectRoom[object::Boots] = 0, s.ObjectHeld[object::Boots] = kWorn;
  s.ObjectRoom[object::Body] = 0, s.ObjectHeld[object::Body] = kBuried;
  s.ObjectRoom[object::Mirror] = 51, s.ObjectRoom[object::Pig] = 52;
  for (const ChangingExit& exit : ChangingExits) {
    Byte& entry = (s.*exit.table)[exit.room];
    entry = entry == 0 ? Byte(exit.room + 1) : 0;  // opened where it was shut, and so on
  }
  for (int step = 7; step <= 12; ++step) s.PostmanRoute[step] = PostmanDetour[step];
  s.SafeText = "The safe \xFE stands open and \xFD empty.";
  s.BalloonText = "A \x80 popped balloon.";
  return s;
}

// A new game in room 42 with the troll about, as a RESTORE would find it.
void NewGame() {
  world::NewGameWorld();
  world::ResetGameVariables();
  game.CurrentRoom = room::Dungeon;
  game.TrollGone = 0;
}

TEST_F(SaveFileTest, AGameWellUnderWayComesBackWhole) {
  const GameState saved = MidGame();
  game = saved;
  Save("midgame");
  ASSERT_TRUE(Said(msg::FilingDone)) << console.Transcript();
  NewGame();
  Restore("midgame");
  EXPECT_TRUE(Said(msg::FilingDone)) << console.Transcript();
  EXPECT_TRUE(SameGame(saved, game));
  EXPECT_EQ(game.TrollGone, 1);
  EXPECT_EQ(game.PostmanName, "Percy \xC8 Puddlegate\xFF");
  EXPECT_EQ(game.TailorStage, 253);
  EXPECT_EQ(game.PreviousRoom, 255);
  EXPECT_TRUE(play.StatusClear) << "the status line is redrawn from scratch";
  EXPECT_EQ(run.SaveFileName, "MIDGAME");
}

TEST_F(SaveFileTest, TheFileHoldsNegativeNumbersAndTheTrollByteWhereTheyBelong) {
  game = MidGame();
  game.PuzzleScore[puzzle::Win] = 240;  // no award is that high, but SAVE writes whatever it finds
  Save("");
  const std::string bytes = Contents("KOB.DAT");
  std::vector<std::string> lines = LinesOf(bytes);
  ASSERT_EQ(lines.size(), 199u + 6) << "the game's lines, then what the player has met";
  EXPECT_EQ(lines[199], "Met 1");
  lines.resize(199);
  EXPECT_TRUE(bytes.starts_with(JoinLines(lines)));
  EXPECT_TRUE(bytes.ends_with("\r\n")) << "every line ends in CR LF, the last one too";
  EXPECT_EQ(lines[0], "\"Molverane Kob\" save file");
  EXPECT_EQ(lines[8], "-3") << "line 9, TailorStage 253";
  EXPECT_EQ(lines[15], "-1") << "line 16, TailorState 255";
  EXPECT_EQ(lines[23], "-1") << "line 24, RainState 255";
  EXPECT_EQ(lines[26], "-1") << "line 27, PreviousRoom 255";
  EXPECT_EQ(lines[38], "SAVE\x01") << "line 39 with the troll gone";
  EXPECT_EQ(lines[39], "KSPXOJ") << "line 40, GLUMPH reversed and raised by three";
  EXPECT_EQ(lines[40 + 3 * 39], "240") << "line 158, PuzzleScore[puzzle::Win] unsigned";
  for (int line = 191; line <= 198; ++line) EXPECT_EQ(lines[line - 1], "") << line;
}

// A save file written out by hand from the layout of the file. Written by the game from the
// state it restores to, it comes out the same to the byte.
std::vector<std::string> HandWrittenFile() {
  std::vector<std::string> lines = {
      "\"Molverane Kob\" save file", "", "Hack around at your own peril",
      // 4 to 12: BallBurst, CarrotEaten, AlanState, BombDug, MilkState, TailorStage,
      // PostmanStep, DayClock, CurrentRoom
      "1", "0", "1", "0", "3", "-2", "9", "100", "23",
      "erE",  // 13: the postman's name "Bob", reversed, every code raised by three
      // 14 to 38: CardInserted, WalrusWolfGone, TailorState, GorillaRoom, GorillaStep,
      // OiledFlag, Room37Boom, GuardStep, BoxerCount, BoxerState, RainState, AlanAttacks,
      // SlideCount, PreviousRoom, BodyTimer, MavisWandering, MavisRoom, PostmanDead,
      // SeedInMouth, GorillaState, ErnieState, PirateState, ThiefState, GuardRoom,
      // TripwireSprung
      "0", "1", "-1", "0", "1", "1", "0", "25", "0", "7", "1", "0", "1", "22", "4", "0", "11", "1",
      "0", "1", "1", "0", "1", "27", "1",
      "SAVE",  // 39: the troll still minds his door
      "33",    // 40: the door word "00", not made yet
  };
  // 41 to 170: points (objects 1 to 40), room and how it is held, object by object. The
  // torch (12) is carried, the boots (28) worn, the body (25) buried, the pig (39) deep down.
  for (int object = 1; object <= 45; ++object) {
    if (object <= 40)
      lines.push_back(object == object::Spoon ? "50" : object == object::Carnation ? "10" : "0");
    bool withPlayer = object == object::Torch || object == object::Boots || object == object::Body;
    lines.push_back(withPlayer ? "0" : object == object::Pig ? "52" : std::to_string(object));
    lines.push_back(object == object::Torch   ? "1"
                    : object == object::Boots ? "3"
                    : object == object::Body  ? "4"
                                              : "0");
  }
  // 171 to 183: down 19, south 22, north 23, down 23, south 24 to 27, down 28, east 30,
  // up 32, north 34, north 36.
  for (const char* exit :
       {"0", "0", "0", "48", "25", "26", "27", "28", "30", "32", "33", "35", "37"})
    lines.push_back(exit);
  for (const char* room : {"22", "20", "16", "14", "3", "12"}) lines.push_back(room);  // 184-189
  lines.push_back("1hidv#D");  // 190: the safe's text "A safe."
  lines.insert(lines.end(), 8, "");
  lines.push_back("$srS");  // 199: the balloon's text "Pop!"
  return lines;
}

TEST_F(SaveFileTest, AFileWrittenByHandFromTheLayoutRestores) {
  const std::vector<std::string> lines = HandWrittenFile();
  ASSERT_EQ(lines.size(), 199u);
  Put("HAND.DAT", JoinLines(lines));
  game.TrollGone = 1;
  Restore("hand.dat");
  ASSERT_TRUE(Said(msg::FilingDone)) << console.Transcript();
  EXPECT_EQ(game.BallBurst, 1);
  EXPECT_EQ(game.TailorStage, 254);
  EXPECT_EQ(game.DayClock, 100);
  EXPECT_EQ(game.CurrentRoom, room::SandyCave);
  EXPECT_EQ(game.PostmanName, "Bob");
  EXPECT_EQ(game.TailorState, 255);
  EXPECT_EQ(game.GuardStep, 25);
  EXPECT_EQ(game.BoxerState, 7);
  EXPECT_EQ(game.PreviousRoom, room::Rocks);
  EXPECT_EQ(game.GuardRoom, 27);
  EXPECT_EQ(game.TripwireSprung, 1);
  EXPECT_EQ(game.TrollGone, 0) << "line 39 without the mark clears it";
  EXPECT_EQ(game.DoorWord, "00");
  EXPECT_EQ(game.PuzzleScore[puzzle::LeaveStartRoom], 10);
  EXPECT_EQ(game.PuzzleScore[puzzle::DigUpBomb], 50);
  EXPECT_EQ(game.ObjectHeld[object::Torch], kCarried);
  EXPECT_EQ(game.ObjectHeld[object::Boots], kWorn);
  EXPECT_EQ(game.ObjectHeld[object::Body], kBuried);
  EXPECT_EQ(game.ObjectRoom[object::Pig], 52);
  EXPECT_EQ(game.ObjectRoom[object::Crowbar], room::LookoutRock);
  EXPECT_EQ(game.ExitDown[room::SlideHouse], 0);
  EXPECT_EQ(game.ExitDown[room::SandyCave], room::PiratesCellar);
  EXPECT_EQ(game.ExitNorth[room::TrollsCave], room::LongTunnel);
  EXPECT_EQ(game.PostmanRoute[7], 22);
  EXPECT_EQ(game.PostmanRoute[12], 12);
  EXPECT_EQ(game.SafeText, "A safe.");
  EXPECT_EQ(game.BalloonText, "Pop!");

  EXPECT_EQ(save::SaveFileLines(game), lines);
  Save("again.dat");
  EXPECT_EQ(Contents("AGAIN.DAT"), JoinLines(save::GameAndRecordLines()));
  EXPECT_TRUE(Contents("AGAIN.DAT").starts_with(JoinLines(lines))) << "the 199 lines come first";
}

TEST_F(SaveFileTest, NumbersWrapToTheirLowByte) {
  struct Case {
    int line;
    std::string text;
    Byte GameState::*field;
    Byte expected;
  } cases[] = {
      {12, "300", &GameState::CurrentRoom, 44},
      {12, "-212", &GameState::CurrentRoom, 44},
      {27, "-1", &GameState::PreviousRoom, 255},
      {27, "255", &GameState::PreviousRoom, 255},
      {9, "-3", &GameState::TailorStage, 253},
      {9, "253", &GameState::TailorStage, 253},
      {4, "-32768", &GameState::BallBurst, 0},
      {4, "32767", &GameState::BallBurst, 255},
      {10, "+5", &GameState::PostmanStep, 5},
      {10, "  6 and the rest of the line is skipped", &GameState::PostmanStep, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines = HandWrittenFile();
    lines[c.line - 1] = c.text;
    Put("WRAP.DAT", JoinLines(lines));
    console.ClearTranscript();
    Restore("wrap.dat");
    EXPECT_TRUE(Said(msg::FilingDone)) << console.Transcript();
    EXPECT_EQ(game.*c.field, c.expected);
  }
}

TEST_F(SaveFileTest, OtherLineEndsAndAMissingLastLineEndStillRead) {
  std::string crOnly, lfOnly;
  for (const std::string& line : HandWrittenFile()) crOnly += line + "\r", lfOnly += line + "\n";
  std::string noLastEnd = JoinLines(HandWrittenFile());
  noLastEnd.resize(noLastEnd.size() - 2);
  for (const std::string& bytes : {crOnly, lfOnly, noLastEnd}) {
    Put("ENDS.DAT", bytes);
    game.BalloonText = "";
    Restore("ends.dat");
    EXPECT_EQ(game.BalloonText, "Pop!");
  }
}

}  // namespace
}  // namespace kob::testing
