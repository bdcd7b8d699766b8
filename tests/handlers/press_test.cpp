// Pressing: the Rounds Bell, the five coloured buttons, the Pneumatic Tube and the craft.
#include "handlers/press.h"

#include <gtest/gtest.h>

#include <string>

#include "kob/msg/ending.h"
#include "kob/msg/parser.h"
#include "kob/msg/press.h"
#include "kob/names.h"
#include "shell/game_end.h"
#include "shell/turn_loop.h"
#include "support/command_fixture.h"
#include "world/puzzles.h"

namespace kob::testing {
namespace {

class PressTest : public CommandTest {
 protected:
  void PressIn(int room, std::string_view typed = "press button") {
    game.CurrentRoom = static_cast<Byte>(room);
    Command(typed);
  }
};

TEST_F(PressTest, AColouredButtonSwapsItsPairInTheRoomOfItsColour) {
  struct Case {
    const char* typed;
    int taken, given, room;
  } cases[] = {
      {"press pink", 1, 6, 10},
      {"press red", 2, 7, 6},
      {"press blue", 3, 8, 26},
      {"press yellow", 4, 9, 18},
      {"push the green one", 5, 10, 19},
      {"press red blue", 3, 8, 26},  // the later colour in the list wins
  };
  for (const Case& c : cases) {
    FreshGameInPlay();
    Give(object::Gloves, kWorn);
    Place(c.taken, c.room);
    Place(c.given, 0);
    PressIn(room::ButtonRoom, c.typed);
    EXPECT_EQ(game.ObjectRoom[c.given], c.room) << c.typed;
    EXPECT_EQ(game.ObjectRoom[c.taken], 0) << c.typed;
    EXPECT_TRUE(Said("Beep")) << c.typed;
    PressIn(room::ButtonRoom, c.typed);  // and back again
    EXPECT_EQ(game.ObjectRoom[c.taken], c.room) << c.typed;
    EXPECT_EQ(game.ObjectRoom[c.given], 0) << c.typed;
    EXPECT_FALSE(play.GameOver) << c.typed;
  }
}

TEST_F(PressTest, RedBluePressesOnlyTheBlueButton) {
  Give(object::Gloves, kWorn);
  Place(2, 6);  // the flag lies in the red lobby, ready for the red button
  Place(7, 0);
  Place(3, 26);
  PressIn(room::ButtonRoom, "press red blue");
  EXPECT_EQ(game.ObjectRoom[object::Card], room::BlueCave);
  EXPECT_EQ(game.ObjectRoom[object::Flag], room::ClubLobby);
  EXPECT_EQ(game.ObjectRoom[object::Spoon], 0);
}

// An object the player carries or wears lies in no room, but it is not nowhere: a button
// must not put it into a room as well.
TEST_F(PressTest, ACarriedOrWornObjectIsNotNowhere) {
  struct Case {
    const char* typed;
    int held, heldHow, lying, room;
  } cases[] = {
      {"press blue", 8, kCarried, 3, 26},  // the card in hand, the bluefish in the Blue Cave
      {"press pink", 1, kWorn, 6, 10},     // the carnation worn, the oil in the parlour
      {"press pink", 6, kCarried, 1, 10},  // the oil in hand, the carnation in the parlour
  };
  for (const Case& c : cases) {
    FreshGameInPlay();
    Give(object::Gloves, kWorn);
    Give(c.held, static_cast<Byte>(c.heldHow));
    Place(c.lying, c.room);
    PressIn(room::ButtonRoom, c.typed);
    EXPECT_TRUE(Said("Buzz")) << c.typed << " with " << c.held;
    EXPECT_EQ(game.ObjectRoom[c.held], 0) << c.typed << " with " << c.held;
    EXPECT_EQ(game.ObjectHeld[c.held], c.heldHow) << c.typed << " with " << c.held;
    EXPECT_EQ(game.ObjectRoom[c.lying], c.room) << c.typed << " with " << c.held;
  }
}

TEST_F(PressTest, NothingInPlaceOnlyBuzzes) {
  Give(object::Gloves, kWorn);
  Place(3, 1);  // the bluefish is in the wrong room
  PressIn(room::ButtonRoom, "press blue");
  EXPECT_TRUE(Said("Buzz"));
  EXPECT_EQ(game.ObjectRoom[object::Bluefish], room::TownSquare);
  EXPECT_EQ(game.ObjectRoom[object::Card], 0);
}

TEST_F(PressTest, BareHandsOnAColourDieAfterTheSwap) {
  Place(3, 26);
  PressIn(room::ButtonRoom, "press blue");
  EXPECT_EQ(game.ObjectRoom[object::Card], room::BlueCave);
  EXPECT_TRUE(Said(msg::PressBareHands));
  EXPECT_FALSE(Said("Beep"));
  EXPECT_TRUE(play.GameOver);
}

TEST_F(PressTest, WithoutAColourOnlyTheQuestionEvenBareHanded) {
  PressIn(room::ButtonRoom, "press button");
  EXPECT_EQ(Unwrapped(console.Transcript()), Plain(msg::PressWhichButton) + "\n");
  EXPECT_FALSE(play.GameOver);
}

TEST_F(PressTest, TheRoundsBellBareHandedIsOnlyDeath) {
  game.BoxerState = 1;
  Place(40, 19);
  PressIn(room::PostOffice);
  EXPECT_EQ(Unwrapped(console.Transcript()), Plain(msg::PressBareHands) + "\n");
  EXPECT_TRUE(play.GameOver);
  EXPECT_EQ(game.BoxerState, 1);
}

// The bell rings to start the bout and to end it; when it cannot, the boxer says what he is
// waiting for.
TEST_F(PressTest, TheRoundsBellStartsAndEndsTheBout) {
  struct Case {
    const char* what;
    Byte boxerBefore;
    int chairRoom;  // 0: the chair is carried
    Byte boxerAfter;
    std::string_view reply;  // the bell starts or ends the bout, or says what is missing
  } cases[] = {
      {"the stool in the slide house", 1, 19, 2, msg::PressRoundsBell},
      {"the stool carried", 1, 0, 1, msg::PressRoundsBellNoCorner},
      {"the stool elsewhere", 1, 21, 1, msg::PressRoundsBellNoCorner},
      {"the boxer still in the ring", 0, 19, 0, msg::PressRoundsBellNoCorner},
      {"after round three", 5, 21, 7, msg::PressRoundsBell},
      {"mid-bout", 3, 19, 3, msg::PressRoundsBellMidBout},
      {"retired", 7, 19, 7, msg::PressRoundsBellRetired},
  };
  for (const Case& c : cases) {
    FreshGameInPlay();
    Give(object::Gloves, kWorn);
    game.BoxerState = c.boxerBefore;
    if (c.chairRoom == 0)
      Give(40);
    else
      Place(40, c.chairRoom);
    PressIn(room::PostOffice);
    EXPECT_EQ(game.BoxerState, c.boxerAfter) << c.what;
    EXPECT_EQ(Unwrapped(console.Transcript()), Plain(c.reply) + "\n") << c.what;
    EXPECT_EQ(game.ObjectRoom[object::Earmuffs] == room::SlideHouse, c.boxerBefore == 5)
        << c.what << ": the earmuffs";
  }
}

TEST_F(PressTest, NothingToPressInMostRooms) {
  PressIn(room::Dungeon);
  EXPECT_EQ(Unwrapped(console.Transcript()), Plain(msg::PressNothingToPress) + "\n");
  EXPECT_EQ(play.Handled, 1);
}

class TubeTest : public PressTest {
 protected:
  TubeTest() {
    loaded.RoomText[room::TownSquare][1] = "in the square of the test.";
    loaded.RoomText[room::TubeStation][1] = "in the station of the test.";
    Give(12);  // the torch: the station is underground
  }
};

TEST_F(TubeTest, TheTubeWaitsForTheCard) {
  PressIn(room::TownSquare);
  EXPECT_TRUE(Said(msg::PressNothingHappens));
  EXPECT_EQ(game.CurrentRoom, room::TownSquare);
}

TEST_F(TubeTest, WithTheCardInTheTubeRunsBothWays) {
  game.CardInserted = 1;
  PressIn(room::TownSquare);
  EXPECT_EQ(game.CurrentRoom, room::TubeStation);
  EXPECT_EQ(game.PreviousRoom, room::TubeStation);
  EXPECT_TRUE(
      Shows(console.Transcript(), Plain(msg::PressTubeArrives) + "in the station of the test."));
  EXPECT_FALSE(Said(msg::PressTubeCowsToo));
  Command("push button");
  EXPECT_EQ(game.CurrentRoom, room::TownSquare);
  EXPECT_TRUE(
      Shows(console.Transcript(), Plain(msg::PressTubeArrives) + "in the square of the test."));
}

TEST_F(TubeTest, AFollowingMavisRidesTooAndHerMilkIsChurned) {
  game.CardInserted = 1;
  game.MavisWandering = 1;
  game.MavisRoom = room::TownSquare;
  game.MilkState = 1;
  PressIn(room::TownSquare);
  EXPECT_TRUE(Said(msg::PressTubeCowsToo));
  EXPECT_EQ(game.MavisRoom, room::TubeStation);
  EXPECT_EQ(game.MilkState, 3);
}

TEST_F(TubeTest, GrogInTheCubicleStopsTheTube) {
  game.CardInserted = 1;
  game.GorillaStep = 1;
  PressIn(room::TownSquare);
  EXPECT_TRUE(Said(msg::PressTubeGorilla));
  EXPECT_EQ(game.CurrentRoom, room::TownSquare);
}

TEST_F(PressTest, AlanSitsOnTheCraftsButton) {
  game.TrollGone = 1;
  PressIn(room::InsideTheCraft);
  EXPECT_TRUE(Said(msg::PressAlanSitsOnButton));
  EXPECT_EQ(game.PuzzleScore[puzzle::Win], 0);
  EXPECT_NE(play.CommandLine, "QUIT");
}

TEST_F(PressTest, TheCraftLeavesWithAlanAsleepAndTheGameEndsWithoutAQuestion) {
  game.TrollGone = 1;
  game.AlanState = 0;
  PressIn(room::InsideTheCraft);
  EXPECT_TRUE(Said(msg::PressWinHatch));
  EXPECT_TRUE(Said(msg::PressWinNote));
  EXPECT_EQ(game.PuzzleScore[puzzle::Win], 20);
  EXPECT_EQ(game.AlanState, 1);
  EXPECT_EQ(play.CommandLine, "QUIT");
  EXPECT_FALSE(Said(msg::QuitQuestion));
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_FALSE(play.GameOver) << "a win, not a death";
  EXPECT_TRUE(shell::GameHasEnded());
}

// A whole turn at night in the craft: the loop stops after the one command typed (another
// prompt would find no key left), and the report that follows is no death notice.
TEST_F(PressTest, TheWinningTurnEndsTheGameAndTheReportFollows) {
  game.CurrentRoom = room::InsideTheCraft;
  game.PreviousRoom = room::InsideTheCraft;
  game.TrollGone = 1;
  game.AlanState = 0;
  game.DayClock = 100;  // night: Alan is asleep in his cell
  console.TypeLine("press the button");
  shell::PlayTurns();
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(game.PuzzleScore[puzzle::Win], 20);
  EXPECT_FALSE(Said(msg::QuitQuestion));
  console.ClearTranscript();
  shell::EndOfGameReport();
  EXPECT_FALSE(Said(msg::DeathNotice));
  EXPECT_TRUE(Said(msg::AlanGivesRating)) << "Alan rates the player from the note";
}

TEST_F(PressTest, WithAlanLeftBehindTheCraftsButtonDoesNothing) {
  game.TrollGone = 1;
  game.AlanState = 3;
  PressIn(room::InsideTheCraft);
  EXPECT_EQ(console.Transcript(), "");
  EXPECT_EQ(game.PuzzleScore[puzzle::Win], 0);
  EXPECT_EQ(play.Handled, 1);
}

}  // namespace
}  // namespace kob::testing
