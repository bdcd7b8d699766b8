// The room description: darkness, the object and exit lists, the company, the ways that do
// something to the traveller, and the sentences that tell the state of a room.
#include "story/describe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "kob/msg/characters.h"
#include "kob/msg/clues.h"
#include "kob/msg/describe.h"
#include "kob/msg/dig.h"
#include "kob/names.h"
#include "platform/console.h"
#include "platform/system.h"
#include "story/world_fixture.h"
#include "world/map.h"
#include "world/puzzles.h"
#include "world/where.h"

namespace kob::world {
namespace {

// Fixture whose Arrive helper stages one arrival and runs the whole description. The tests then
// read the console transcript and the game state that it leaves behind.
class DescribeTest : public WorldFixture {
 protected:
  // Arrives in `room` from `from`.
  void Arrive(int room, int from) {
    // Each call starts from the same line count, whatever earlier cases in the same test have
    // printed.
    run.LineCount = 0;  // as before every prompt
    // DescribeRoom reads PreviousRoom to tell a first description (kNoRoomYet) from an arrival by
    // some way in, as the Alan and rain cases show. On a visit that completes, it overwrites
    // PreviousRoom with the current room.
    game.PreviousRoom = static_cast<Byte>(from);
    game.CurrentRoom = static_cast<Byte>(room);
    story::DescribeRoom();
  }
  // The stored name goes through Plain, the same conversion that the expected lines use, so it
  // compares directly with transcript lines.
  std::string ObjectName(int object) const { return Plain(play.ObjectName[object]); }
};

// One lighting case: the room, the day clock, whether the room must be dark, and the exit sentence
// expected either way.
struct LookCase {
  const char* name;
  int room;
  Byte dayClock;
  bool dark;
  std::string exits;  // the exit sentence
};

TEST_F(DescribeTest, ListsTheExitsLitOrDarkButTheObjectsOnlyInTheLight) {
  // The one-exit sentences end in ". " with a trailing space, and the three-exit ones end in "."
  // alone. The expected strings keep that difference exactly.
  const LookCase cases[] = {
      {"one exit by day", 45, 0, false, Joined({msg::OneExitLeadIn, msg::DirectionSouth}) + ". "},
      {"three exits by day", 5, 0, false,
       Joined({msg::SeveralExitsLeadIn, msg::DirectionNorth, msg::ListSeparator,
               msg::DirectionSouth, msg::ExitListLastWord, msg::DirectionEast}) +
           "."},
      {"one exit underground", 42, 0, true,
       Joined({msg::OneExitLeadIn, msg::DirectionNorth}) + ". "},
      {"three exits at night", 5, 100, true,
       Joined({msg::SeveralExitsLeadIn, msg::DirectionNorth, msg::ListSeparator,
               msg::DirectionSouth, msg::ExitListLastWord, msg::DirectionEast}) +
           "."},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    game.AlanState = 0;  // no chatter
    game.DayClock = c.dayClock;
    game.ObjectRoom[object::Torch] = 0;  // no torch about
    game.ObjectRoom[object::Cucumber] = static_cast<Byte>(c.room);
    // Arriving from the room itself means PreviousRoom is never kNoRoomYet here.
    Arrive(c.room, c.room);
    // IsDark, the too-dark line and the missing room body must all agree. Room 5 is lit at clock 0
    // and dark at clock 100, while room 42 is dark even at clock 0.
    EXPECT_EQ(IsDark(), c.dark);
    EXPECT_EQ(HasLine(Plain(msg::DescribeTooDark)), c.dark);
    EXPECT_EQ(Described(), !c.dark);
    // The exits print in every case, but the object list, here the single name ObjectName(5),
    // appears only when the room is lit.
    EXPECT_EQ(HasLine(Joined({msg::ObjectListLeadIn}) + ObjectName(5) + "."), !c.dark);
    EXPECT_TRUE(HasLine(c.exits)) << Out();
  }
}

// Two objects are joined by the word before the last alone; the separator comes in only from
// three on.
TEST_F(DescribeTest, ListsObjectsWithTheCommaOnlyInListsOfThreeOrMore) {
  struct Case {
    std::vector<int> objects;
    std::string list;
  };
  // The three names are read once. Each case places the first one, two or three of these objects
  // in the Word Market.
  const std::string a = ObjectName(5), b = ObjectName(12), c = ObjectName(40);
  const std::string separator = Plain(msg::ListSeparator), last = Plain(msg::ObjectListLastWord);
  // With two objects the line is a + pair separator + last word + b + "."; the list separator
  // first appears with three, as a, separator, b, separator, last word, c.
  const Case cases[] = {
      {{5}, a + "."},
      {{5, 12}, a + Plain(msg::PairSeparator) + last + b + "."},
      {{5, 12, 40}, a + separator + b + separator + last + c + "."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.list);
    console.ClearTranscript();
    // Every object already lying in the Word Market is cleared first, so the list holds only this
    // case's objects. Object numbers run from 1 to kObjectCount.
    for (int object = 1; object <= kObjectCount; ++object)
      if (game.ObjectRoom[object] == room::WordMarket) game.ObjectRoom[object] = 0;
    for (int object : test.objects) game.ObjectRoom[object] = room::WordMarket;
    Arrive(room::WordMarket, room::TownSquare);
    EXPECT_TRUE(HasLine(Plain(msg::ObjectListLeadIn) + test.list)) << Out();
  }
}

// Each case starts from a fresh GameState with the torch put away in LookoutRock, then its light
// function adds at most one source. Only IsDark is checked. Outdoors, clock 95 is still day and 96
// is night, while room 6 stays lit at clock 100.
TEST_F(DescribeTest, ThePlayerCannotSeeWithoutALight) {
  struct Case {
    const char* name;
    int room;
    Byte dayClock;
    // A capture-less lambda, so it converts to a plain function pointer; it changes the global
    // game state after the reset.
    void (*light)();
    bool dark;
  };
  const Case cases[] = {
      {"outdoors by day", 5, 95, [] {}, false},
      {"outdoors at night", 5, 96, [] {}, true},
      {"indoors at night", 6, 100, [] {}, false},
      {"underground", 42, 0, [] {}, true},
      {"with the torch", 42, 0, [] { game.ObjectHeld[object::Torch] = kCarried; }, false},
      {"beside the torch", 42, 0, [] { game.ObjectRoom[object::Torch] = room::Dungeon; }, false},
      {"with night sight", 42, 0, [] { game.CarrotEaten = 3; }, false},
      {"with the guard's lamp", 42, 0, [] { game.GuardRoom = room::Dungeon; }, false},
      {"with Grog's lantern", 28, 0,
       [] {
         // Grog's room and his step are both set here. The lake case below sets only the step, and
         // room 30 is lit by that alone.
         game.GorillaRoom = room::LeverCave;
         game.GorillaStep = 50;
       },
       false},
      {"with Grog resting by the lake", 30, 0, [] { game.GorillaStep = 30; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset stops a light source from an earlier case from carrying into the next one.
    game = GameState{};
    game.ObjectRoom[object::Torch] = room::LookoutRock;
    game.CurrentRoom = static_cast<Byte>(c.room);
    game.DayClock = c.dayClock;
    c.light();
    EXPECT_EQ(IsDark(), c.dark);
  }
}

TEST_F(DescribeTest, AlanSpeaksUpOnlyAfterTheFirstDescription) {
  struct Case {
    const char* name;
    Byte previous;
    int draw;
    bool alanLine, remark;
  };
  const Case cases[] = {
      {"the first description", kNoRoomYet, 0, false, false},
      {"a later one, plain", 44, 5, true, false},
      {"a later one, with a remark", 44, 0, false, true},
  };
  // The second queued draw, 3, picks this remark: the chosen index is one more than the draw, as
  // 15 picks remark 16 in the next test.
  loaded.AlanRemarks[4] = "hums a little tune.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    // Clears the random-draw state left by the previous case before this case queues its own
    // draws.
    sys::ResetForTests();
    sys::QueueRandomDraws({c.draw, 3});  // Alan's chance, then which remark
    Arrive(room::LookoutRock, c.previous);
    EXPECT_EQ(HasLine(Plain(msg::AlanWithYou)), c.alanLine);
    EXPECT_EQ(HasLine(Plain(msg::AlanSays) + "hums a little tune."), c.remark);
    // Draws left over: the first description takes none (2 left), the plain "with you" line takes
    // only the chance draw (1 left), and a remark takes both (0 left).
    EXPECT_EQ(sys::QueuedRandomDraws(), c.alanLine ? 1 : c.remark ? 0 : 2);
  }
}

// A remark Alan made lately he keeps to himself: he is simply with you, and the draws that
// chose the remark and its follow-up are made just the same.
TEST_F(DescribeTest, ARemarkMadeLatelyIsNotMadeAgain) {
  loaded.AlanRemarks[16] = "says, \"Frankly, you're not much of an adventurer.\"";
  // No reset between the two passes, so the remark made on the first pass is remembered on the
  // second. Both passes use up all four queued draws, yet only the first prints the remark and its
  // follow-up.
  for (bool again : {false, true}) {
    SCOPED_TRACE(again ? "again at once" : "the first time");
    console.ClearTranscript();
    sys::QueueRandomDraws({0, 15, 1, 0});  // his chance, remark 16, a follow-up, the first
    Arrive(room::LookoutRock, 44);
    EXPECT_EQ(HasLine(Joined({msg::AlanSays, loaded.AlanRemarks[16]})), !again);
    EXPECT_EQ(HasLine(Plain(msg::AlanFollowUp1)), !again);
    EXPECT_EQ(HasLine(Plain(msg::AlanWithYou)), again);
    EXPECT_EQ(sys::QueuedRandomDraws(), 0);
  }
}

// A ride breaks on the third go (SlideCount 2 beforehand), or at once when PostmanDead or
// MavisWandering is set. A broken ride lands the player in room 19 instead of 23 and clears the
// slide house's down exit.
TEST_F(DescribeTest, TheSlideBreaksOnTheThirdRideOrAtOnceWhenLuckHasTurned) {
  struct Case {
    const char* name;
    Byte ridesBefore, postmanDead, mavisFollows;
    bool breaks;
  };
  const Case cases[] = {
      {"first ride", 0, 0, 0, false},
      {"second ride", 1, 0, 0, false},
      {"third ride", 2, 0, 0, true},
      {"first ride after the killing", 0, 1, 0, true},
      {"first ride with the cow", 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    // Set before every case because a case whose slide breaks leaves this exit at 0.
    game.ExitDown[room::SlideHouse] = room::SandyCave;
    game.AlanState = 0;
    game.SlideCount = c.ridesBefore;
    game.PostmanDead = c.postmanDead;
    game.MavisWandering = c.mavisFollows;
    Arrive(room::SandyCave, room::SlideHouse);
    EXPECT_EQ(HasLine(Plain(msg::SlideGivesWay)), c.breaks);
    EXPECT_EQ(HasLine(Plain(msg::SlideRide)), !c.breaks);
    EXPECT_EQ(game.CurrentRoom, c.breaks ? 19 : 23);
    // The visit completes in the room where the player lands, so both room fields match.
    EXPECT_EQ(game.PreviousRoom, game.CurrentRoom);
    EXPECT_EQ(game.ExitDown[room::SlideHouse], c.breaks ? 0 : 23);
    EXPECT_EQ(Says(msg::Room19SlideBroken), c.breaks);
  }
}

// The card shows only while CardInserted is set, its room is 31 and it is not carried. Taking it
// out, whether by carrying it or by moving it to room 26, hides it even though the inserted flag
// stays 1.
TEST_F(DescribeTest, TheCardShowsInItsSlotOnlyWhileItIsThere) {
  struct Case {
    const char* name;
    Byte inserted, cardRoom, cardHeld;
    bool shows;
  };
  const Case cases[] = {
      {"never inserted", 0, 26, kNotHeld, false},
      {"in the slot", 1, 31, kNotHeld, true},
      {"taken out again and carried", 1, 31, kCarried, false},
      {"taken out and left in the Blue Cave", 1, 26, kNotHeld, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    game.AlanState = 0;              // no chatter
    game.ObjectHeld[object::Torch] = kCarried;  // the torch, down here
    game.CardInserted = c.inserted;
    game.ObjectRoom[object::Card] = c.cardRoom;
    game.ObjectHeld[object::Card] = c.cardHeld;
    Arrive(room::TubeStation, room::LakeShore);
    EXPECT_EQ(Says(msg::Room31CardInSlot), c.shows);
  }
}

TEST_F(DescribeTest, WalkingIntoTheForcefieldEndsTheGameWithoutADescription) {
  // With the cave's south exit set to 50, arriving at TopOfTheRock must end the game. The last
  // line must be the three room-50 fatal parts, no room body is printed, and both room fields must
  // hold BlueCave afterwards.
  game.ExitSouth[room::BlueCave] = 50;
  Arrive(room::TopOfTheRock, room::BlueCave);
  EXPECT_TRUE(play.GameOver);
  EXPECT_EQ(Lines().back(), Joined({msg::Room50Fatal1, msg::Room50Fatal2, msg::Room50Fatal3}));
  EXPECT_FALSE(Described());
  EXPECT_EQ(game.PreviousRoom, room::BlueCave);
  // Thrown into the sea, never on to the rock: the status line keeps the cave.
  EXPECT_EQ(game.CurrentRoom, room::BlueCave);
}

// Each arrival at the slide house takes one boxing round. State 2 goes to 3 and 5 goes to 6, and
// both put the player in room 7. At state 6 the state holds, the player stays in room 19 and the
// game ends.
TEST_F(DescribeTest, TheBoxerKnocksThePlayerOutOfRoom19RoundByRound) {
  struct Case {
    Byte boxerState;
    int roomAfter;
    Byte boxerStateAfter;
    bool knockedOutForGood;
  };
  const Case cases[] = {{2, 7, 3, false}, {5, 7, 6, false}, {6, 19, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxerState);
    console.ClearTranscript();
    play.GameOver = false;
    game.BoxerState = c.boxerState;
    Arrive(room::SlideHouse, room::MolveraneZoo);
    EXPECT_EQ(game.CurrentRoom, c.roomAfter);
    EXPECT_EQ(game.BoxerState, c.boxerStateAfter);
    EXPECT_EQ(play.GameOver, c.knockedOutForGood);
    EXPECT_EQ(game.PreviousRoom, room::MolveraneZoo);  // the sequence ends the description early
    EXPECT_FALSE(Described());
  }
  // Round ONE announced, round TWO called for, and the length of a bout told; after round
  // THREE the boxer wants the bell.
  play.GameOver = false;
  // At state 2 the round text names Word2. The second-to-last line closes with the next-word
  // opening and Word3, and the very last line tells the length of a bout.
  game.BoxerState = 2;
  console.ClearTranscript();
  Arrive(room::SlideHouse, room::MolveraneZoo);
  EXPECT_TRUE(Says(msg::Room19Word2));
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines[lines.size() - 2].ends_with(
      Joined({msg::Room19NextWordOpening, msg::Room19Word3}) + "."))
      << Out();
  EXPECT_EQ(lines.back(), Plain(msg::BoxerCountsRounds));
  // States 3 to 5: only state 4 asks for the bell, and none of them repeats the bout-length line,
  // which belongs to state 2 alone.
  for (Byte round : {3, 4, 5}) {
    game.BoxerState = round;
    console.ClearTranscript();
    Arrive(room::SlideHouse, room::MolveraneZoo);
    EXPECT_EQ(Says(msg::BoxerWantsTheBell), round == 4) << int(round);
    EXPECT_FALSE(Says(msg::BoxerCountsRounds)) << int(round);
  }
}

TEST_F(DescribeTest, TheTailorHandsOverTheUniformOnTheFirstVisitOnly) {
  // The first visit scores 25, hands the uniform over as carried, makes it the object "it" refers
  // to, and sets TailorState to 1 and TailorStage to 255.
  Arrive(room::TailorsShop, room::TemperanceCorner);
  EXPECT_EQ(game.PuzzleScore[puzzle::TailorsGift], 25);
  EXPECT_EQ(game.ObjectHeld[object::Uniform], kCarried);
  EXPECT_EQ(play.ItObject, object::Uniform);
  EXPECT_EQ(game.TailorState, 1);
  EXPECT_EQ(game.TailorStage, 255);
  EXPECT_TRUE(Says(msg::TailorsGift1));
  EXPECT_FALSE(Says(msg::Room8Tailor));  // he has gone on holiday

  console.ClearTranscript();
  // Only TailorState is reset. TailorStage stays 255 and the score slot stays 25, and the gift is
  // not given a second time.
  game.TailorState = 0;  // back from his holiday
  Arrive(room::TailorsShop, room::TemperanceCorner);
  EXPECT_FALSE(Says(msg::TailorsGift1));
  EXPECT_TRUE(Says(msg::Room8Tailor));
}

// A restored game may have the uniform lying in a room before the tailor has handed it over:
// once handed over it is with the player alone.
TEST_F(DescribeTest, TheTailorsUniformLeavesTheRoomItLayIn) {
  // The uniform starts in a room, and the handover must clear its room to 0 as well as mark it
  // carried.
  game.ObjectRoom[object::Uniform] = room::WordMarket;
  Arrive(room::TailorsShop, room::TemperanceCorner);
  EXPECT_EQ(game.ObjectHeld[object::Uniform], kCarried);
  EXPECT_EQ(game.ObjectRoom[object::Uniform], 0);
}

TEST_F(DescribeTest, StateSentencesComeInTheirOrder) {
  game.BoxerState = 4;
  Arrive(room::MolveraneZoo, room::ZooGate);
  // Where gives a position in the transcript, or npos when the text is missing. The opening is
  // asserted present so that the order checks start from a real position.
  ASSERT_NE(Where(msg::Room7WordOpening), std::string::npos);
  EXPECT_LT(Where(msg::Room7WordOpening), Where(msg::Room7Walrus));
  EXPECT_LT(Where(msg::Room7Walrus), Where(msg::Room7Wolf));
}

// Wearing the uniform gets the player into the station. The carried body is seen there and ends
// the game.
TEST_F(DescribeTest, CarryingTheBodyPastTheDeskSergeantEndsTheGame) {
  game.ObjectHeld[object::Uniform] = kWorn;
  game.ObjectHeld[object::Body] = kCarried;
  Arrive(room::PoliceStation, room::StationRoad);
  EXPECT_TRUE(Says(msg::Room13BodySeen));
  EXPECT_TRUE(Says(msg::CaughtBodyHere));
  EXPECT_TRUE(play.GameOver);
  EXPECT_EQ(game.PreviousRoom,
            room::PoliceStation);  // a death in the room's state still ends the visit
}

// A room's first line continues the opening words of a description, so every text that leads
// into a room's body on its own, after a handler has moved the player, must end with them.
TEST_F(DescribeTest, TextsThatLeadIntoARoomBodyEndWithTheOpeningWords) {
  // One entry per lead-in text. Each must end with DescriptionOpening, checked after Plain on both
  // sides.
  struct Case {
    const char* name;
    std::string_view leadIn;
  };
  const Case cases[] = {
      {"pulling the chains out of the dungeon", msg::PullEscape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Plain(c.leadIn).ends_with(Plain(msg::DescriptionOpening))) << Plain(c.leadIn);
  }
}

// With Mavis wandering, the Post Office sends the player and Mavis back to room 16 unless the body
// is carried or lying in room 17. In that case the alarm sounds, the game ends, and both stay in
// 17. No object list is printed either way.
TEST_F(DescribeTest, CowsInThePostOfficeSetOffTheAlarm) {
  struct Case {
    const char* name;
    Byte bodyHeld, bodyRoom;
    bool caught;
  };
  const Case cases[] = {
      {"the cows alone", kNotHeld, 0, false},
      {"the body carried", kCarried, 0, true},
      {"the body lying in the Post Office", kNotHeld, 17, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    play.GameOver = false;
    game.MavisWandering = 1;
    game.ObjectHeld[object::Body] = c.bodyHeld;
    game.ObjectRoom[object::Body] = c.bodyRoom;
    Arrive(room::PostOffice, room::PostOfficeRow);
    EXPECT_EQ(play.GameOver, c.caught);
    EXPECT_EQ(Out().find("PEEEEP!!") != std::string::npos, c.caught);
    EXPECT_EQ(Says(msg::SortingOfficeThrowsYouOut), !c.caught);
    EXPECT_EQ(game.CurrentRoom, c.caught ? 17 : 16);
    EXPECT_EQ(game.MavisRoom, c.caught ? 17 : 16);
    EXPECT_EQ(game.PreviousRoom, room::PostOfficeRow);  // the alarm ends the visit early
    EXPECT_FALSE(Says(msg::ObjectListLeadIn));
  }
}

// At ThiefState 3 the player may look around the Promenade unharmed. Leaving for PostOfficeRow
// brings the thief's call and the fatal line, with no exit sentence printed.
TEST_F(DescribeTest, TheThiefAtThePlayersHeelsLetsHimLookButNotLeave) {
  game.ThiefState = 3;
  Arrive(room::Promenade, room::Promenade);
  EXPECT_TRUE(HasLine(Plain(msg::ThiefDemandsAgain)));
  EXPECT_FALSE(play.GameOver);

  console.ClearTranscript();
  Arrive(room::PostOfficeRow, room::Promenade);
  EXPECT_TRUE(HasLine(Plain(msg::ThiefCallsAfterYou)));
  EXPECT_TRUE(HasLine(Joined({msg::ThiefFatal1, msg::ThiefFatal2, msg::ThiefFatal3})));
  EXPECT_TRUE(play.GameOver);
  EXPECT_FALSE(Says(msg::OneExitLeadIn));
  EXPECT_FALSE(Says(msg::SeveralExitsLeadIn));
  EXPECT_EQ(game.PreviousRoom, room::PostOfficeRow);  // the game ends, but the visit is complete
}

// Rain is mentioned only when going from 15 to 14 (into the rain) or from 14 to 15 (out of it). A
// move between 16 and 14, or a first description, says nothing about it.
TEST_F(DescribeTest, TheRainIsMentionedOnTheWayInAndOut) {
  struct Case {
    const char* name;
    Byte from, to;
    bool inTheRain, outOfIt;
  };
  const Case cases[] = {
      {"out of the shop", 15, 14, true, false},
      {"into the shop", 14, 15, false, true},
      {"along the street", 16, 14, false, false},
      {"the first description", kNoRoomYet, 14, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearTranscript();
    game.RainState = 1;
    Arrive(c.to, c.from);
    EXPECT_EQ(HasLine(Plain(msg::ArriveInRain)), c.inTheRain);
    EXPECT_EQ(HasLine(Plain(msg::ArriveOutOfRain)), c.outOfIt);
  }
}

// A description counts as handled, disarms the events for the coming turn, records the room, and
// prints a blank line first.
TEST_F(DescribeTest, EveryDescriptionIsHandledAndQuietensTheNextTurn) {
  play.Handled = 0;
  play.EventsArmed = true;
  Arrive(room::FootOfGlacier, room::SlopingTunnel);
  EXPECT_EQ(play.Handled, 1);
  EXPECT_FALSE(play.EventsArmed);
  EXPECT_EQ(game.PreviousRoom, room::FootOfGlacier);
  EXPECT_EQ(Lines().front(), "");  // a blank line before the description
}

TEST_F(DescribeTest, ARoomLineThatFillsTheRowLeavesNoBlankAtTheStartOfTheNext) {
  run.WrapColumn = 70;
  std::string fullRow;  // fourteen words whose last one ends in column 69
  // No space before the first word, so 14 × 4 letters plus 13 spaces gives 69 characters on a row
  // that wraps at column 70.
  for (int word = 0; word < 14; ++word) fullRow += word == 0 ? "wxyz" : " wxyz";
  loaded.RoomText[room::MolveraneZoo][1] = fullRow;
  loaded.RoomText[room::MolveraneZoo][2] = "Next.";
  game.CurrentRoom = room::MolveraneZoo;
  // The body is printed from the left edge of row 24 by DescribeRoomBody alone, with no lead-in.
  // The row's second line, "Next.", must not start with a space.
  con::GotoXY(1, 24);
  story::DescribeRoomBody();
  EXPECT_EQ(Out().find("\n "), std::string::npos) << Out();
}

}  // namespace
}  // namespace kob::world
