// One tick of the world: the day clock, Alan at dusk and dawn, Grog at the hatch, the guard
// and the body, the boxer, the postman's circuit, room 13, the illness and the night sight.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "kob/msg/characters.h"
#include "kob/msg/clues.h"
#include "kob/msg/describe.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "story/characters.h"
#include "story/world_fixture.h"
#include "world/puzzles.h"

namespace kob::story {
namespace {

// Fixture for ticks of the world. The constructor parks the postman at step 14 and sets Alan to 0,
// so their lines stay out of other tests' output.
class TickTest : public WorldFixture {
 protected:
  TickTest() {
    game.PostmanStep = 14;  // out on the far side of town, out of the way
    game.AlanState = 0;
  }
  // Runs RunCharacters the given number of times, zeroing LineCount before each run as before a
  // prompt.
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) {
      run.LineCount = 0;  // as before every prompt
      RunCharacters();
    }
  }
};

TEST_F(TickTest, EveryTickMovesTheClockOnFiveMinutes) {
  struct Case {
    Byte dayClockBefore;
    Byte hour, minute;
  };
  // The shown time is 10:00 plus five minutes per clock value after the tick, on a twelve-hour
  // face. For example, 56 becomes 57, which is 285 minutes, or 14:45, shown as 2:45. Clock 119
  // wraps to 0 and shows 10:00 again.
  const Case cases[] = {{0, 10, 5},  {23, 12, 0},  {35, 1, 0},
                        {56, 2, 45}, {118, 7, 55}, {119, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayClockBefore);
    game.DayClock = c.dayClockBefore;
    Tick();
    EXPECT_EQ(play.ClockHour, c.hour);
    EXPECT_EQ(play.ClockMinute, c.minute);
  }
}

TEST_F(TickTest, TheDayEndsAndTheNextMorningBeginsInOneTick) {
  game.CurrentRoom = room::WordMarket;
  game.DayClock = 119;
  game.RainState = 1;
  Tick();
  EXPECT_EQ(game.DayClock, 0);
  EXPECT_EQ(game.RainState, 0);
  // One tick prints exactly two lines: the end of the day, then the morning line joined with
  // Alan's return. Alan is 0 from the fixture, so he comes back.
  ASSERT_EQ(Lines().size(), 2u) << Out();
  EXPECT_EQ(Lines()[0], Plain(msg::EndOfDay));
  EXPECT_EQ(Lines()[1], Plain(msg::MorningOutdoors) + Plain(msg::AlanComesBack));
}

// Clock 95 sends Alan home and clock 119 brings him back, but only when the player is outside room
// 40. In room 40 his state is left as it was and nothing is said about him.
TEST_F(TickTest, AlanGoesHomeAtDuskAndComesBackInTheMorningExceptInHisCell) {
  struct Case {
    const char* name;
    Byte dayClockBefore, room, alanBefore, alanAfter;
    std::string_view message;  // the one Alan line that must appear (empty: none)
  };
  const Case cases[] = {
      {"dusk in the square", 95, 1, 1, 0, msg::AlanGoesHome},
      {"dusk in the cell", 95, 40, 1, 1, {}},
      {"morning in the square", 119, 1, 0, 1, msg::AlanComesBack},
      {"morning in the cell", 119, 40, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    game.CurrentRoom = c.room;
    game.DayClock = c.dayClockBefore;
    game.AlanState = c.alanBefore;
    Tick();
    EXPECT_EQ(game.AlanState, c.alanAfter);
    EXPECT_EQ(Says(msg::AlanGoesHome), c.message == msg::AlanGoesHome);
    EXPECT_EQ(Says(msg::AlanComesBack), c.message == msg::AlanComesBack);
  }
}

TEST_F(TickTest, GrogWorksAtTheShutHatchUntilItGivesWay) {
  game.CurrentRoom = room::SandyCave;
  game.GorillaStep = 57;
  game.GorillaRoom = room::SandyCave;
  game.GorillaState = 1;
  game.ExitDown[room::SandyCave] = 0;
  // Six ticks from step 57 at a shut hatch print seven lines and end with the hatch opening. Grog
  // is left at step 67 in room 48 with GorillaState 4, and the down exit leads to the cellar.
  Tick(6);
  std::string keepsWorking = Plain(msg::GrogKeepsWorking) + "\n";
  EXPECT_EQ(Out(), Plain(msg::GrogReachesHatch) + "\n" + Plain(msg::GrogWorksAtHatch) + "\n" +
                       Joined({msg::GrogWorksAtHatch, msg::GrogWorksAtHatchMore}) + "\n" +
                       keepsWorking + keepsWorking + keepsWorking + Plain(msg::HatchGivesWay) +
                       "\n");
  EXPECT_EQ(game.GorillaStep, 67);
  EXPECT_EQ(game.GorillaRoom, 48);
  EXPECT_EQ(game.GorillaState, 4);
  EXPECT_EQ(game.ExitDown[room::SandyCave], room::PiratesCellar);
  Tick();
  EXPECT_EQ(game.GorillaStep, 67);  // he rests in the cellar
}

TEST_F(TickTest, GrogTidiesTheCellarWhenHeOpensTheHatch) {
  struct Case {
    const char* name;
    Byte bodyHeld, bodyRoom, bodyHeldAfter, bodyRoomAfter;
  };
  const Case cases[] = {
      {"the body lying about is buried", kNotHeld, 48, kBuried, 0},
      {"the buried body is taken away", kBuried, 0, kGoneForGood, 0},
      {"a carried body is left alone", kCarried, 0, kCarried, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // From step 62, with the player away in the square, one tick clears the pig and the tape out
    // of the cellar. A loose body becomes buried and a buried one goes for good, but a carried
    // body is left alone.
    game.CurrentRoom = room::TownSquare;
    game.GorillaStep = 62;
    game.ExitDown[room::SandyCave] = 0;
    game.ObjectRoom[object::Pig] = room::PiratesCellar;
    game.ObjectRoom[object::Tape] = room::PiratesCellar;
    game.ObjectHeld[object::Body] = c.bodyHeld;
    game.ObjectRoom[object::Body] = c.bodyRoom;
    Tick();
    EXPECT_EQ(game.ObjectHeld[object::Body], c.bodyHeldAfter);
    EXPECT_EQ(game.ObjectRoom[object::Body], c.bodyRoomAfter);
    EXPECT_EQ(game.ObjectRoom[object::Pig], 0);
    EXPECT_EQ(game.ObjectRoom[object::Tape], 0);
  }
}

TEST_F(TickTest, GrogGoesStraightDownAnOpenHatchAndLeavesTheCellarAlone) {
  game.CurrentRoom = room::SandyCave;
  // With the hatch already open, one tick takes Grog from step 57 to 64 and into room 48, keeping
  // GorillaState 2. The cellar's contents are left as they were, and three more ticks leave him
  // resting at step 65.
  game.GorillaStep = 57;
  game.GorillaRoom = room::SandyCave;
  game.GorillaState = 2;
  game.ExitDown[room::SandyCave] = room::PiratesCellar;
  game.ObjectRoom[object::Pig] = room::PiratesCellar;
  game.ObjectRoom[object::Body] = room::PiratesCellar;
  Tick();
  EXPECT_EQ(game.GorillaStep, 64);
  EXPECT_EQ(game.GorillaRoom, 48);
  EXPECT_EQ(game.GorillaState, 2);
  EXPECT_EQ(game.ObjectRoom[object::Pig], room::PiratesCellar);
  EXPECT_EQ(game.ObjectRoom[object::Body], room::PiratesCellar);
  EXPECT_EQ(game.ObjectHeld[object::Body], kNotHeld);
  EXPECT_EQ(Out(), Joined({msg::GrogLeaves, msg::Downwards, msg::CharacterMoveTail}) + "\n");
  Tick(3);
  EXPECT_EQ(game.GorillaStep, 65);  // he rests at step 65
}

TEST_F(TickTest, TheGuardInTheCellarFindsTheBuriedBodyWhereverThePlayerIs) {
  struct Case {
    const char* name;
    Byte room;
    bool seesYou, guardElsewhere;
  };
  const Case cases[] = {
      {"the player in the square", 1, false, true},
      {"the player in the cellar", 48, true, false},
  };
  // A buried body found at guard step 57 ends the game wherever the player is. The seen-you lines
  // and the buried-body ending come only in room 48; elsewhere the guard's ending is told from
  // afar.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    play.GameOver = false;
    play.GuardAlerted = 0;
    game.CurrentRoom = c.room;
    game.GuardRoom = room::PiratesCellar;
    game.GuardStep = 57;  // he has just come down the ladder
    game.ObjectHeld[object::Body] = kBuried;
    game.ObjectRoom[object::Body] = 0;
    // A pending command is set so the test can see that the capture empties it.
    play.CommandLine = "WAIT";
    Tick();
    EXPECT_TRUE(play.GameOver);
    EXPECT_EQ(play.GuardAlerted, 1);
    EXPECT_TRUE(play.CommandLine.empty());
    EXPECT_EQ(Says(msg::GuardSeesYou), c.seesYou);
    EXPECT_EQ(Says(msg::GuardFindsBuriedBody), c.seesYou);
    EXPECT_EQ(Says(msg::CaughtGuardElsewhere), c.guardElsewhere);
    EXPECT_EQ(Says(msg::CaughtBodyBuried), c.room == 48);
  }
}

TEST_F(TickTest, TheGuardLooksAboutBeforeHeMovesOn) {
  game.CurrentRoom = room::SandyCave;
  game.ObjectHeld[object::Body] = kCarried;
  game.GuardRoom = room::FruitCave;
  game.GuardStep = 53;  // his last step in room 24
  // From step 53 the guard moves to room 23 and only arrives. The carried body is found on the
  // following tick.
  Tick();
  EXPECT_EQ(game.GuardRoom, 23);
  EXPECT_FALSE(play.GameOver);
  EXPECT_TRUE(Says(msg::GuardArrives));
  Tick();
  EXPECT_TRUE(play.GameOver);
  EXPECT_TRUE(Says(msg::GuardFindsBody));
}

TEST_F(TickTest, TheGuardOpensTheShutHatchAndWaitsForItBeforeGoingDown) {
  game.CurrentRoom = room::SandyCave;
  game.GuardRoom = room::SandyCave;
  game.GuardStep = 55;
  game.ExitDown[room::SandyCave] = 0;
  // At step 55 the guard opens the shut hatch and sets GorillaState to 2. He then goes down at
  // step 57 and stops at 58.
  Tick();  // to step 56, where he waits
  EXPECT_EQ(game.ExitDown[room::SandyCave], room::PiratesCellar);
  EXPECT_EQ(game.GorillaState, 2);
  EXPECT_EQ(game.GuardRoom, 23);
  EXPECT_TRUE(HasLine(Plain(msg::GuardOpensHatch)));
  Tick();
  EXPECT_EQ(game.GuardStep, 57);
  EXPECT_EQ(game.GuardRoom, 48);
  Tick(2);
  EXPECT_EQ(game.GuardStep, 58);  // and there he stays
}

TEST_F(TickTest, TheCaughtEndingWaitsInTheGuardroomAndStairwellUntilTheGuardIsAlerted) {
  struct Case {
    Byte room, alerted;
    bool caught;
  };
  // Rooms 32 and 33 hold the caught ending back until GuardAlerted is set. Room 5 ends at once.
  const Case cases[] = {{32, 0, false}, {33, 0, false}, {32, 1, true}, {33, 1, true}, {5, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "room " << int{c.room} << " alerted " << int{c.alerted});
    console.ClearTranscript();
    play.GameOver = false;
    game.CurrentRoom = c.room;
    play.GuardAlerted = c.alerted;
    CaughtEnding();
    EXPECT_EQ(play.GameOver, c.caught);
    EXPECT_EQ(Says(msg::CaughtOpening), c.caught);
  }
}

// The capture at guard step 58 must come before the boxer's line in the same tick, and BoxerCount
// still rises to 1.
TEST_F(TickTest, ADeathInTheGuardsStepDoesNotStopTheRestOfTheTick) {
  game.CurrentRoom = room::BoxingRing;  // in the ring, where the boxer squares up every tick
  game.GuardRoom = room::PiratesCellar;
  game.GuardStep = 58;
  game.ObjectHeld[object::Body] = kBuried;
  Tick();
  EXPECT_TRUE(play.GameOver);
  ASSERT_NE(Where(msg::CaughtClosing), std::string::npos) << Out();
  EXPECT_LT(Where(msg::CaughtClosing), Where(msg::BoxerSquaresUp));
  EXPECT_EQ(game.BoxerCount, 1);
}

TEST_F(TickTest, MavisAtThePlayersHeelsKeepsOutOfSomeRoomsAndScaresTheTailor) {
  struct Case {
    const char* name;
    Byte room, tailorBefore;
    Byte roomAfter, mavisRoomAfter, wanderingAfter, tailorAfter;
    std::string_view message;  // empty: none
  };
  // Rooms 10 and 15 push the player and Mavis back to 9 and 14. In the ring the player stays but
  // Mavis goes to room 6 and stops wandering. In the tailor's shop she sets TailorState to 255
  // unless it is already 1, when nothing is printed.
  const Case cases[] = {
      {"the pink parlour", 10, 0, 9, 9, 1, 0, msg::CowRefusesRoom10},
      {"the greengrocer's", 15, 0, 14, 14, 1, 0, msg::CowRefusesRoom15},
      {"the boxing ring", 29, 0, 29, 6, 0, 0, msg::CowStaysInRoom29},
      {"the tailor's shop", 8, 0, 8, 8, 1, 255, msg::CowScaresTailor},
      {"the empty tailor's shop", 8, 1, 8, 8, 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    game.BoxerState = 1;  // the ring is empty
    game.MavisWandering = 1;
    game.MavisRoom = c.room;
    game.CurrentRoom = c.room;
    game.TailorState = c.tailorBefore;
    Tick();
    EXPECT_EQ(game.CurrentRoom, c.roomAfter);
    EXPECT_EQ(game.MavisRoom, c.mavisRoomAfter);
    EXPECT_EQ(game.MavisWandering, c.wanderingAfter);
    EXPECT_EQ(game.TailorState, c.tailorAfter);
    if (c.message.empty()) {
      EXPECT_EQ(Out(), "");
    } else {
      EXPECT_TRUE(HasLine(Plain(c.message))) << Out();
    }
  }
}

// Ticks in the ring add to BoxerCount across visits, and time elsewhere leaves it unchanged. The
// third tick in the ring throws the player out to the lobby and resets the count to 0.
TEST_F(TickTest, TheBoxerCountsEveryTickInTheRingAcrossVisits) {
  game.CurrentRoom = room::BoxingRing;
  Tick(2);
  EXPECT_EQ(game.BoxerCount, 2);
  EXPECT_EQ(game.CurrentRoom, room::BoxingRing);
  game.CurrentRoom = room::ClubLobby;
  Tick();
  EXPECT_EQ(game.BoxerCount, 2);
  game.CurrentRoom = room::BoxingRing;
  Tick();
  EXPECT_EQ(game.CurrentRoom, room::ClubLobby);
  EXPECT_EQ(game.BoxerCount, 0);
  EXPECT_TRUE(HasLine(Plain(msg::BoxerThrowsYouOut)));
}

TEST_F(TickTest, ThePostmanWrapsSilentlyFromTheEndOfHisCircuitToTheStart) {
  game.CurrentRoom = room::PostOffice;
  // Step 31 wraps to 1 and prints only the end-of-round line, with no leaving line.
  game.PostmanStep = 31;
  Tick();
  EXPECT_EQ(game.PostmanStep, 1);
  EXPECT_EQ(Out(), Plain(msg::PostmanEndOfRound) + "\n");
  console.ClearTranscript();
  Tick();  // step 1 (room 17) to step 2 (room 16)
  EXPECT_EQ(game.PostmanStep, 2);
  EXPECT_EQ(Out(), Joined({msg::PostmanLeaves, msg::WayOut, msg::WayInOutClosing,
                           msg::PostmanLeavesTail}) +
                       "\n");
}

TEST_F(TickTest, ACharacterIsSeenComingAndGoingByTheWayHeTakes) {
  struct Case {
    const char* name;
    Byte playerRoom;
    int from, to;
    std::string expected;
  };
  const Case cases[] = {
      {"out of a doorway", 16, 17, 16, Joined({"IN", msg::WayIn, msg::WayInOutClosing, "!"})},
      {"from the south", 20, 16, 20, Joined({"IN", msg::ArrivalLead, msg::WaySouth, "!"})},
      {"off to the west", 20, 20, 21, Joined({"OUT", msg::WayWest, "."})},
      {"up a ladder", 30, 30, 28, Joined({"OUT", msg::Upwards, "."})},
      {"from below", 28, 30, 28, Joined({"IN", msg::FromBelow, "!"})},
      {"from no way at all", 27, 28, 27, Joined({"IN", msg::ArrivalLead, "!"})},
      {"elsewhere", 5, 16, 20, ""},
      {"standing still", 17, 17, 17, ""},
  };
  // The down exit from LeverCave and the cleared south exit of PaintedCave decide the ways named
  // in the ladder, from-below and no-way cases.
  game.ExitDown[room::LeverCave] = room::LakeShore;
  game.ExitSouth[room::PaintedCave] = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    game.CurrentRoom = c.playerRoom;
    // The arrival words print when the player is in the destination room and the leaving words
    // when the player is in the starting room. Nothing prints when the player is in neither room,
    // or when from equals to.
    ReportCharacterMove(c.from, c.to, "IN", "!", "OUT", ".");
    EXPECT_EQ(Out(), c.expected.empty() ? "" : c.expected + "\n");
  }
}

TEST_F(TickTest, Room13WithoutTheUniformPutsThePlayerBackInTheStreet) {
  game.CurrentRoom = room::PoliceStation;
  game.PreviousRoom = room::PoliceStation;
  game.MavisWandering = 1;
  // Without the uniform, room 13 sends the player, Mavis and PreviousRoom to StationRoad. No
  // description is printed there, but the status line shows the StationRoad title.
  Tick();
  EXPECT_EQ(game.CurrentRoom, room::StationRoad);
  EXPECT_EQ(game.PreviousRoom, room::StationRoad);
  EXPECT_EQ(game.MavisRoom, room::StationRoad);
  EXPECT_TRUE(HasLine(Plain(msg::Room13ThrownOut)));
  EXPECT_FALSE(Described());
  EXPECT_NE(console.RowText(1).find(Plain(worldtext::RoomTitle[room::StationRoad])),
            std::string::npos);

  game.CurrentRoom = room::PoliceStation;
  game.ObjectHeld[object::Uniform] = kWorn;
  Tick();
  EXPECT_EQ(game.CurrentRoom, room::PoliceStation);
}

TEST_F(TickTest, WithoutTheBootsThePlayerSlidesOffTheGlacierToTheHillside) {
  game.CurrentRoom = room::OnTheGlacier;
  game.PreviousRoom = room::OnTheGlacier;
  // Worn boots keep the player on the glacier silently. Merely carrying them lets the player slip
  // to the foot, and the slip line comes before the way text and a full description.
  game.ObjectHeld[object::Boots] = kWorn;
  Tick();
  EXPECT_EQ(game.CurrentRoom, room::OnTheGlacier);
  EXPECT_EQ(Out(), "");

  game.ObjectHeld[object::Boots] = kCarried;
  Tick();
  EXPECT_EQ(game.CurrentRoom, room::FootOfGlacier);
  EXPECT_EQ(game.PreviousRoom, room::FootOfGlacier);
  ASSERT_TRUE(HasLine(Plain(msg::Room47Slip))) << Out();
  EXPECT_LT(Where(msg::Room47Slip), Where(msg::WayFrom47To44));
  EXPECT_TRUE(Described());
}

TEST_F(TickTest, TheFruitSicknessRunsItsCourseUnlessTheLooIsReached) {
  struct Case {
    const char* name;
    Byte counterBefore, room, counterAfter;
    std::string_view message;
  };
  const Case cases[] = {
      {"first symptom", 3, 5, 4, msg::IllnessSymptom1},
      {"second symptom", 7, 5, 8, msg::IllnessSymptom2},
      {"third symptom", 11, 5, 12, msg::IllnessSymptom3},
      {"cured in the loo", 16, 18, 0, msg::IllnessCured},
      {"the last tick", 17, 5, 18, {}},
      {"healthy", 0, 5, 0, {}},
  };
  // GuardStep holds the illness counter in these cases. Each tick adds one: a symptom line prints
  // on reaching 4, 8 and 12, and 18 passes silently. Reaching the loo, room 18, at 16 sets the
  // counter to 0 and scores 50.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    game.PuzzleScore[puzzle::IllInLoo] = 0;
    game.PostmanStep = 14;
    game.GuardStep = c.counterBefore;
    game.CurrentRoom = c.room;
    Tick();
    EXPECT_EQ(game.GuardStep, c.counterAfter);
    EXPECT_EQ(Out(), c.message.empty() ? "" : Plain(c.message) + "\n");
    EXPECT_EQ(game.PuzzleScore[puzzle::IllInLoo], c.message == msg::IllnessCured ? 50 : 0);
  }
  // The last case left the counter at 0, so IllnessDeath does nothing. At 18 it ends the game and
  // empties the pending command.
  IllnessDeath();
  EXPECT_FALSE(play.GameOver);  // the counter is back at 0
  game.GuardStep = 18;
  play.CommandLine = "LOOK";
  IllnessDeath();
  EXPECT_TRUE(play.GameOver);
  EXPECT_TRUE(play.CommandLine.empty());
  EXPECT_TRUE(HasLine(Plain(msg::IllnessDeathLine)));
}

TEST_F(TickTest, TheSearchForTheBodyMissesOnlyTheDarkCavesOnceTheBeachCaveIsShut) {
  struct Case {
    const char* name;
    Byte exitNorth23, bodyHeld, bodyRoom, playerRoom;
    bool caught;
  };
  const Case cases[] = {
      {"beach cave open", 22, kNotHeld, 30, 30, true},
      {"carried in a cave", 0, kCarried, 0, 30, false},
      {"carried in the dungeon", 0, kCarried, 0, 42, true},
      {"carried in town", 0, kCarried, 0, 5, true},
      {"lying in a cave", 0, kNotHeld, 30, 5, false},
      {"lying in the shop", 0, kNotHeld, 8, 30, true},
      {"buried", 0, kBuried, 0, 5, false},
      {"gone for good", 0, kGoneForGood, 0, 5, false},
  };
  // At BodyTimer 9 an open beach cave means capture. Once it is shut, a carried body escapes only
  // in cave 30 and a lying one only there too; a buried or gone body never leads to capture. Timer
  // 8 is too soon even with the cave open.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play.GameOver = false;
    game.PostmanDead = 1;
    game.BodyTimer = 9;
    game.ExitNorth[room::SandyCave] = c.exitNorth23;
    game.ObjectHeld[object::Body] = c.bodyHeld;
    game.ObjectRoom[object::Body] = c.bodyRoom;
    game.CurrentRoom = c.playerRoom;
    BodySearch();
    EXPECT_EQ(play.GameOver, c.caught);
  }
  play.GameOver = false;
  game.BodyTimer = 8;
  game.ExitNorth[room::SandyCave] = room::Rocks;
  BodySearch();
  EXPECT_FALSE(play.GameOver);  // too soon
}

// After the killing the player hears the town's search come closer at every tick, and from
// the sixth whether it goes down into the beach cave; after the ninth it goes on unheard.
TEST_F(TickTest, TheTownsSearchIsHeardTickByTickAfterTheKilling) {
  const struct {
    int tick;
    std::string_view caveOpen, caveShut;
  } heard[] = {
      {1, msg::SearchTick1, msg::SearchTick1},     {2, msg::SearchTick2, msg::SearchTick2},
      {3, msg::PostmanMissed, msg::PostmanMissed}, {4, msg::SearchTick4, msg::SearchTick4},
      {5, msg::SearchTick5, msg::SearchTick5},     {6, msg::SearchTick6Open, msg::SearchTick6Shut},
      {7, msg::SearchTick7, msg::SearchTick7},     {8, msg::SearchTick8Open, msg::SearchTick8Shut},
      {9, msg::SearchTick9, msg::SearchTick9},
  };
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "the beach cave open" : "the beach cave shut");
    // The search state is reset at the start of each pass. With the body buried, the nine ticks
    // print only the search lines, and only ticks 6 and 8 differ between an open and a shut cave.
    game.PostmanDead = 1;
    game.BodyTimer = 0;
    game.ObjectHeld[object::Body] = kBuried;  // hidden, so that only the search is heard
    game.ExitNorth[room::SandyCave] = open ? room::Rocks : 0;
    for (const auto& h : heard) {
      console.ClearTranscript();
      Tick();
      EXPECT_EQ(Out(), Plain(open ? h.caveOpen : h.caveShut) + "\n") << "tick " << h.tick;
    }
    console.ClearTranscript();
    Tick(3);
    EXPECT_EQ(Out(), "") << "after the ninth tick";
  }
}

TEST_F(TickTest, TheCarrotLightsUpTheDarkForFourteenTicks) {
  game.CurrentRoom = room::Dungeon;
  game.ObjectRoom[object::Torch] = room::LookoutRock;
  // One tick brings night sight and describes the dark dungeon, setting CarrotEaten to 2. Thirteen
  // more ticks, fourteen in all, fade it through two warnings and the three-part line down to 0.
  game.CarrotEaten = 1;
  Tick();
  EXPECT_TRUE(HasLine(Plain(msg::NightSightComes)));
  EXPECT_TRUE(Described());
  EXPECT_EQ(game.CarrotEaten, 2);
  console.ClearTranscript();
  Tick(13);
  EXPECT_EQ(game.CarrotEaten, 0);
  EXPECT_TRUE(Says(msg::NightSightFading1));
  EXPECT_TRUE(Says(msg::NightSightFading2));
  EXPECT_TRUE(HasLine(Joined({msg::NightSightGone1, msg::NightSightGone2, msg::NightSightGone3})));
}

}  // namespace
}  // namespace kob::story
