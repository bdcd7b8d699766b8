// The turn loop: the order of a turn, the ticks, the weather, the room events, the hold-up,
// the end of a turn and the QUIT question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "kob/msg/objects.h"
#include "kob/msg/parser.h"
#include "kob/msg/turn.h"
#include "platform/system.h"
#include "shell/turn_fixture.h"
#include "shell/turn_loop.h"

namespace kob::shell {
namespace {

using TurnTest = TurnFixture;

// The day clock counts the characters' ticks.
TEST_F(TurnTest, TimePassesOnlyForAHandledCommandAndFourTimesForWait) {
  struct Case {
    const char* verbKey;
    Byte handled;
    bool gameOver;
    int ticks;
  } cases[] = {
      {"LOOK", 1, false, 1},                        // a handled command
      {"XYZZ", 0, false, 0},                        // nobody took it
      {"GO", 98, false, 0},                         // a movement verb without a direction
      {"FISH", 2, false, 0},                        // a retort only
      {"WAIT", 1, false, 4},                        // three for WAIT and one because it was handled
      {"WAIT", 0, false, 3}, {"WAIT", 1, true, 0},  // a dead player's world stands still
  };
  for (const Case& c : cases) {
    SetUp();
    play.VerbKey.Assign(c.verbKey);
    play.Handled = c.handled;
    play.GameOver = c.gameOver;
    LetTimePass();
    EXPECT_EQ(game.DayClock, c.ticks) << c.verbKey << " handled " << int{c.handled};
  }
}

TEST_F(TurnTest, TheWeatherChangesOnlyOutdoors) {
  struct Case {
    Byte room;
    Byte rainBefore;
    std::vector<int> draws;  // Random(15), Random(25), then Random(10) if raining
    Byte rainAfter;
    std::string_view line;  // the weather line shown, if any
  } cases[] = {
      {1, 0, {1, 1}, 1, msg::RainBegins},  // begins; cannot stop in the same turn
      {1, 0, {0, 0}, 0, {}},
      {1, 1, {0, 1}, 0, msg::RainStops},
      {1, 1, {1, 0, 1}, 1, msg::RainGoesOn},  // already raining: it cannot begin again
      {1, 1, {0, 0, 0}, 1, {}},
      {42, 255, {}, 1, {}},  // underground: no draws, but the new rain settles in
      {40, 0, {}, 0, {}},    // indoors
  };
  for (const Case& c : cases) {
    SetUp();
    game.CurrentRoom = c.room;
    game.RainState = c.rainBefore;
    Queue(c.draws);
    RunWeather();
    EXPECT_EQ(game.RainState, c.rainAfter) << "room " << int{c.room};
    if (c.line.empty()) {
      EXPECT_EQ(console.Transcript(), "");
    } else {
      EXPECT_TRUE(Shows(c.line));
    }
    EXPECT_EQ(sys::QueuedRandomDraws(), 0);
  }
}

class RoomEventsTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    play.EventsArmed = true;
    game.AlanState = 0;
    for (int i = 1; i <= 10; ++i) loaded.MavisRemarks[i] = "Moo number " + std::to_string(i);
    for (int i = 1; i <= 8; ++i) loaded.ErnieRemarks[i] = "Woe number " + std::to_string(i);
    for (int i = 1; i <= 12; ++i) loaded.PirateRemarks[i] = "Arr number " + std::to_string(i);
    for (int i = 1; i <= 7; ++i) loaded.Room25Remarks[i] = "Drip number " + std::to_string(i);
    for (int i = 1; i <= 6; ++i) loaded.Room49Remarks[i] = "Echo number " + std::to_string(i);
  }
};

TEST_F(RoomEventsTest, MavisErnieAndThePirateSpeakUp) {
  game.CurrentRoom = 21;
  game.MavisRoom = 21;
  game.ErnieState = 1;
  // Alan's chance, Mavis's chance and her remark, Ernie's distress and his line.
  sys::QueueRandomDraws({1, 1, 3, 2, 7});
  RunRoomEvents();
  EXPECT_TRUE(Shows(msg::MavisNamePrefix));
  EXPECT_NE(Flat().find("Moo number 4"), std::string::npos);
  const std::size_t ernie = Where(msg::ErnieNamePrefix);
  EXPECT_LT(Flat().find("Moo number 4"), ernie);
  EXPECT_TRUE(Shows(msg::ErnieDistress3));
  EXPECT_NE(Flat().find("Woe number 8"), std::string::npos);

  SetUp();
  game.CurrentRoom = 48;
  sys::QueueRandomDraws({0, 0, 1, 11});
  RunRoomEvents();
  EXPECT_EQ(Flat(), "Arr number 12");
}

TEST_F(RoomEventsTest, NoEventsRightAfterARoomDescription) {
  game.CurrentRoom = 21;
  game.MavisRoom = 21;
  game.ErnieState = 1;
  game.AlanState = 1;
  play.EventsArmed = false;
  RunRoomEvents();  // draws nothing: the teardown would see an unused draw otherwise
  EXPECT_EQ(console.Transcript(), "");
}

TEST_F(RoomEventsTest, TheEventsOfATurnStillRunTheirOtherSteps) {
  // After a description: no Alan, no Mavis; but the weather, the room lines and the thief.
  game.CurrentRoom = 1;
  game.MavisRoom = 1;
  game.AlanState = 1;
  play.EventsArmed = false;
  sys::QueueRandomDraws({1, 0});  // the rain begins; it cannot stop
  RunWeather();
  RunRoomEvents();
  EXPECT_TRUE(Shows(msg::RainBegins));
  EXPECT_EQ(game.RainState, 1);
}

TEST_F(RoomEventsTest, RoomsTwentyFiveFortyNineAndThirtyHaveTheirLines) {
  struct Case {
    Byte room;
    std::vector<int> draws;
    const char* line;
  } cases[] = {
      {25, {1, 6}, "Drip number 7"},
      {49, {1, 0}, "Echo number 1"},
      {30, {1, 5}, "Echo number 6"},
      {25, {0}, ""},
      {31, {1}, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    game.CurrentRoom = c.room;
    game.ObjectHeld[12] = kCarried;  // the torch: these rooms are dark by nature
    Queue(c.draws);
    RunRoomRemarks();
    EXPECT_EQ(Flat(), c.line) << "room " << int{c.room};
  }
  // In the dark there is nothing to remark on.
  SetUp();
  game.CurrentRoom = 25;
  sys::QueueRandomDraws({1});
  RunRoomRemarks();
  EXPECT_EQ(Flat(), "");
}

// One whole turn on the Promenade in the rain, with the events armed and everybody about:
// every draw of the turn in its order. A draw taken out of turn either falls outside its
// range (the queue refuses it) or moves a line out of its place.
TEST_F(RoomEventsTest, AWholeOutdoorTurnDrawsInItsOrder) {
  for (int i = 1; i <= 19; ++i) loaded.AlanRemarks[i] = "Chat number " + std::to_string(i);
  game.CurrentRoom = 20;
  game.PreviousRoom = 20;
  game.RainState = 1;
  game.AlanState = 1;
  game.MavisRoom = 20;
  play.ThiefTimer = 4;  // the fifth turn: the thief is ready
  for (int object = 1; object <= 4; ++object) game.ObjectHeld[object] = kCarried;
  console.TypeLine("i");  // the inventory draws nothing without the seed
  sys::QueueRandomDraws({
      14,  // Random(15): the rain does not begin (it is raining already)
      24,  // Random(25): nor stop
      1,   // Random(10): it goes on, heavily
      1,   // Random(10): Alan speaks up
      18,  // Random(19): his nineteenth remark
      0,   // Random(3): with no more to say about it
      1,   // Random(6): Mavis speaks up
      9,   // Random(10): her tenth remark
      7,   // Random(8): the room's own line (the Promenade has none)
      1,   // Random(12): the hold-up
  });
  PlayOneTurn();
  EXPECT_EQ(sys::QueuedRandomDraws(), 0);
  EXPECT_EQ(game.RainState, 1);
  EXPECT_EQ(game.ThiefState, 3);
  const std::string flat = Flat();
  const std::size_t rain = Where(msg::RainGoesOn), alan = flat.find("Chat number 19"),
                    mavis = flat.find("Moo number 10"), thief = Where(msg::ThiefHoldUp1),
                    inventory = Where(msg::InventoryOpen);
  ASSERT_NE(inventory, std::string::npos) << flat;
  EXPECT_LT(rain, alan);
  EXPECT_LT(alan, mavis);
  EXPECT_LT(mavis, thief);
  EXPECT_LT(thief, inventory);
}

TEST_F(TurnTest, TheThiefHoldsUpOnlyTheWellLaden) {
  struct Case {
    const char* what;
    Byte room, thiefState, timer;
    int carried, worn, buried;
    std::vector<int> draws;
    Byte thiefAfter;
  } cases[] = {
      {"room 20, four carried", 20, 0, 4, 4, 0, 0, {1}, 3},
      {"room 22, two carried, two worn", 22, 0, 5, 2, 2, 0, {1}, 3},
      {"only three things", 20, 0, 5, 3, 0, 1, {1}, 0},
      {"the chance fails", 20, 0, 5, 4, 0, 0, {0}, 0},
      {"too early", 20, 0, 3, 4, 0, 0, {1}, 0},
      {"another room", 21, 0, 5, 4, 0, 0, {}, 0},
      {"already paid off", 20, 1, 5, 4, 0, 0, {}, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    game.CurrentRoom = c.room;
    game.ThiefState = c.thiefState;
    play.ThiefTimer = c.timer;
    int object = 1;
    for (int i = 0; i < c.carried; ++i) game.ObjectHeld[object++] = kCarried;
    for (int i = 0; i < c.worn; ++i) game.ObjectHeld[object++] = kWorn;
    for (int i = 0; i < c.buried; ++i) game.ObjectHeld[object++] = kBuried;
    Queue(c.draws);
    RunHoldUp();
    EXPECT_EQ(game.ThiefState, c.thiefAfter) << c.what;
    EXPECT_EQ(Shows(msg::ThiefHoldUp2), c.thiefAfter == 3) << c.what;
    EXPECT_EQ(sys::QueuedRandomDraws(), 0) << c.what;
  }
}

TEST_F(TurnTest, TheThiefWaitsForTheFifthTurn) {
  game.CurrentRoom = 20;
  for (int object = 1; object <= 4; ++object) game.ObjectHeld[object] = kCarried;
  for (int turn = 1; turn <= 5; ++turn) {
    sys::QueueRandomDraws({1});
    RunHoldUp();
    EXPECT_EQ(game.ThiefState, turn == 5 ? 3 : 0) << "turn " << turn;
  }
  RunHoldUp();  // the hold-up waits to be resolved: no more draws
  EXPECT_EQ(play.ThiefTimer, 5);
}

TEST_F(TurnTest, ThePromptIsPrepared) {
  struct Case {
    const char* verbKey;
    const char* commandLine;
    bool emptyLine;
  } cases[] = {
      {"LOOK", "LOOK", true},  {"HELP", "HELP ME", false},    {"REGI", "REGISTER", false},
      {"INFO", "INFO", false}, {"INFO", "INFORMATION", true},
  };
  for (const Case& c : cases) {
    SetUp();
    play.VerbKey.Assign(c.verbKey);
    play.CommandLine.Assign(c.commandLine);
    play.EventsArmed = false;
    run.LineCount = 12;
    game.DayClock = 120;
    PrepareForPrompt();
    EXPECT_EQ(console.Transcript() == "\n", c.emptyLine) << c.commandLine;
    EXPECT_EQ(run.LineCount, c.emptyLine ? 1 : 0);
    EXPECT_TRUE(play.EventsArmed);
    EXPECT_EQ(game.DayClock, 0);
  }
  game.DayClock = 119;
  PrepareForPrompt();
  EXPECT_EQ(game.DayClock, 119);
}

// Whole turns: in room 42, underground, the events draw Random(10) and Random(6) once they
// are armed, and the room lines Random(8); nothing comes of any of them here.
TEST_F(TurnTest, ACommandNobodyTookCostsNoTimeAndLeavesTheStatusLineAlone) {
  console.TypeLine("Frobnicate the gnome");
  sys::QueueRandomDraws({0});
  PlayOneTurn();
  EXPECT_EQ(game.DayClock, 1);  // the new game's tick before the first prompt
  EXPECT_EQ(play.Handled, 0);
  EXPECT_NE(Flat().find(Plain(msg::NotUnderstoodLeadIn) + "frobnicate\"."), std::string::npos);
  EXPECT_EQ(console.RowText(1), "");
  EXPECT_FALSE(GameHasEnded());

  console.TypeLine("quit").TypeLine("n");
  sys::QueueRandomDraws({0, 0, 0});
  PlayOneTurn();
  EXPECT_EQ(game.DayClock, 1);  // no tick for the command that nobody took
  EXPECT_TRUE(Shows(msg::QuitDeclined));
  EXPECT_EQ(play.Handled, 1);
  EXPECT_TRUE(play.CommandLine.empty());
  EXPECT_NE(console.RowText(1), "");  // a handled command redraws the status line
  EXPECT_FALSE(GameHasEnded());
}

TEST_F(TurnTest, ALookSuppressesTheRoomEventsOfTheNextTurn) {
  console.TypeLine("look");
  sys::QueueRandomDraws({0});  // the room lines' chance; the events are not armed yet
  PlayOneTurn();
  EXPECT_EQ(play.Handled, 1);
  EXPECT_FALSE(play.EventsArmed);  // the description disarmed them
  sys::QueueRandomDraws({1});
  RunRoomEvents();
  EXPECT_EQ(sys::QueuedRandomDraws(), 1);  // not a single chance was drawn
  sys::Random(2);
}

TEST_F(TurnTest, AConfirmedQuitEndsTheGame) {
  struct Case {
    const char* what;
    bool escape;
    bool won;
  } cases[] = {
      {"typed", false, false}, {"Esc", true, false}, {"after the winning move", false, true}};
  for (const Case& c : cases) {
    SetUp();
    if (c.escape) {
      console.Type("anything").Escape();
    } else {
      console.TypeLine("QUIT");
    }
    if (c.won) {
      game.PuzzleScore[40] = 20;
    } else {
      console.TypeLine("  yes");
    }
    sys::QueueRandomDraws({0});
    PlayTurns();  // returns only at the end of the game
    EXPECT_EQ(play.CommandLine.View(), "QUIT") << c.what;
    EXPECT_EQ(Shows(msg::QuitQuestion), !c.won) << c.what;
    EXPECT_NE(console.RowText(1), "") << c.what;
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(TurnTest, ADeathDuringTheTicksEndsTheTurnWithoutAPrompt) {
  play.GameOver = true;
  play.Handled = 0;
  PlayTurns();  // no keys: a prompt would end the script
  EXPECT_TRUE(GameHasEnded());
  EXPECT_NE(console.RowText(1), "");
}

}  // namespace
}  // namespace kob::shell
