// Looking at people, creatures and named scenery: several descriptions from one look, the
// people who share the word MAN, the slide and the holes that change with the puzzles, the
// safe, the signs room by room, and the reply for somebody who is not here.
#include "handlers/examine_character.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kob/msg/clues.h"
#include "kob/msg/examine.h"
#include "kob/msg/examine_people.h"
#include "kob/msg/objects.h"
#include "kob/msg/parser.h"
#include "kob/msg/people.h"
#include "kob/msg/startup.h"
#include "kob/names.h"
#include "support/command_fixture.h"
#include "world/puzzles.h"

namespace kob {
namespace {

using testing::Plain;
using testing::Unwrapped;

class ExamineCharacterTest : public testing::CommandTest {
 protected:
  // The torch is given so that cave rooms are lit; In sets the room directly without moving the
  // player by a command.
  ExamineCharacterTest() { Give(12); }  // the torch, for the caves
  static void In(int room) { game.CurrentRoom = static_cast<Byte>(room); }
  // Where in the transcript a message begins; npos when it was not printed.
  std::size_t Where(std::string_view packed) const {
    // Both sides are unwrapped so that a wrap break inside the printed text cannot hide a match;
    // the returned position lets tests check order with EXPECT_LT.
    return Unwrapped(console.Transcript()).find(Unwrapped(Plain(packed)));
  }
  std::string CantSee(std::string_view name) const {
    // Builds the whole not-here reply around a name, e.g. the plural article plus "walls".
    return Plain(msg::CantSeeLeadIn) + std::string(name) + Plain(msg::CantSeeEnding);
  }
  bool Shown(const std::string& text) const {
    // Searches for an already composed string, such as several messages joined, instead of one
    // packed message.
    return Unwrapped(console.Transcript()).find(text) != std::string::npos;
  }
};

// One EXAMINE WALLS in the stairwell prints the plain walls text and then the mural; EXAMINE MURAL
// prints the mural alone.
TEST_F(ExamineCharacterTest, TheStairwellWallsAreWallsAndAMural) {
  In(room::PaintedStairwell);
  Command("EXAMINE WALLS");
  ASSERT_NE(Where(msg::ExamineWalls), std::string::npos);
  ASSERT_NE(Where(msg::ExamineMuralOfTheWar), std::string::npos);
  EXPECT_LT(Where(msg::ExamineWalls), Where(msg::ExamineMuralOfTheWar));
  Command("EXAMINE MURAL");
  EXPECT_TRUE(Said(msg::ExamineMuralOfTheWar));
  EXPECT_FALSE(Said(msg::ExamineWalls));
}

// X WALL in each room may print the plain walls text, the room's own text, or neither, and
// ExitSouth[24] is set per case. For example, room 24 with 0 gives only ExamineFruitWalls, but
// with 25 gives the plain walls. Room 22 has neither, so it alone gets the can't-see reply.
TEST_F(ExamineCharacterTest, WhichWallsArePlain) {
  struct Case {
    int room;
    Byte fruitWallOpen;  // ExitSouth[24]
    bool plain;
    std::string_view special;  // the room's own walls, if it has any
  } cases[] = {
      {6, 0, true, {}},                         // indoors
      {10, 0, false, msg::ExamineSpiralWalls},  // indoors, but spirals
      {31, 0, true, {}},
      {23, 0, true, {}},                       // caves with plain walls
      {24, 0, false, msg::ExamineFruitWalls},  // the fruit hides the rock
      {24, 25, true, {}},                      // eaten through
      {21, 0, false, msg::ExamineBeachWalls},
      {22, 0, false, {}},
      {25, 0, false, msg::ExamineArchway},  // WALL is also the archway there
  };
  for (const Case& c : cases) {
    In(c.room);
    game.ExitSouth[room::FruitCave] = c.fruitWallOpen;
    Command("X WALL");
    EXPECT_EQ(Said(msg::ExamineWalls), c.plain) << c.room;
    if (!c.special.empty()) {
      EXPECT_TRUE(Said(c.special)) << c.room;
    }
    // The can't-see reply is expected exactly when neither the plain nor a special wall text
    // answered.
    bool answered = c.plain || !c.special.empty();
    EXPECT_EQ(Shown(CantSee(Plain(msg::ArticlePlural) + "walls")), !answered) << c.room;
  }
}

// With ThiefState 3, MAN in the tailor's prints the thief's texts first and then the tailor's;
// with ThiefState 0 it prints only the tailor's.
TEST_F(ExamineCharacterTest, TheManInTheTailorsDuringAHoldUpIsTheThiefThenTheTailor) {
  In(room::TailorsShop);
  game.ThiefState = 3;
  Command("EXAMINE MAN");
  ASSERT_NE(Where(msg::ExamineThief1), std::string::npos);
  ASSERT_NE(Where(msg::ExamineTailor), std::string::npos);
  EXPECT_LT(Where(msg::ExamineThief2), Where(msg::ExamineTailor));
  game.ThiefState = 0;
  Command("EXAMINE MAN");
  EXPECT_FALSE(Said(msg::ExamineThief1));
  EXPECT_TRUE(Said(msg::ExamineTailor));
}

// Room 19's slide and hole texts follow ExitDown[19]: 23 gives the intact slide and open hole, 0
// the broken slide and closed hole. Room 41 shows the intact slide and open hole even with
// ExitDown[19] at 0.
TEST_F(ExamineCharacterTest, TheSlideAndItsHoleFollowTheSlidesState) {
  struct Case {
    int room;
    Byte down19;
    const char* command;
    std::string_view shown, notShown;
  } cases[] = {
      {19, 23, "X SLIDE", msg::ExamineSlide, msg::ExamineSlideBroken},
      {19, 0, "X SLIDE", msg::ExamineSlideBroken, msg::ExamineSlide},
      {41, 0, "X SLIDE", msg::ExamineSlide, msg::ExamineSlideBroken},
      {19, 23, "X HOLE", msg::ExamineOpenHole, msg::ExamineClosedHole},
      {19, 0, "X HOLE", msg::ExamineClosedHole, msg::ExamineOpenHole},
      {41, 0, "X HOLE", msg::ExamineOpenHole, msg::ExamineClosedHole},
  };
  for (const Case& c : cases) {
    In(c.room);
    game.ExitDown[room::SlideHouse] = c.down19;
    Command(c.command);
    EXPECT_TRUE(Said(c.shown)) << c.command << " in " << c.room << " down " << int(c.down19);
    EXPECT_FALSE(Said(c.notShown)) << c.command << " in " << c.room << " down " << int(c.down19);
  }
}

TEST_F(ExamineCharacterTest, TheCellarHoleIsThereOnlyOnceDugAndItAsksAQuestion) {
  In(room::PiratesCellar);
  // With the pig still in its new-game room the cellar has no hole: the not-here reply comes with
  // the singular article and no question is left pending.
  Command("EXAMINE HOLE");  // the pig still lies deep
  EXPECT_TRUE(Shown(CantSee(Plain(msg::ArticleSingular) + "hole")));
  EXPECT_FALSE(play.QuestionPending);
  // Once the pig is in room 51, the hole asks a question and leaves QuestionPending set, so the
  // next command, NO, is taken as its answer.
  game.ObjectRoom[object::Pig] = 51;
  Command("EXAMINE HOLE");
  EXPECT_TRUE(Said(msg::ExamineHoleQuestion));
  EXPECT_TRUE(play.QuestionPending);
  Command("NO");
  EXPECT_TRUE(Said(msg::NoReply));
}

// Each room prints its own hole text; in room 25 the hole is described as the sewage.
TEST_F(ExamineCharacterTest, TheOtherHoles) {
  struct Case {
    int room;
    std::string_view shown;
  } cases[] =
      {
          {44, msg::ExamineHoleQuestion},  {31, msg::ExamineTubeHole},
          {23, msg::ExamineHoleInTheRoof}, {42, msg::ExamineDungeonHole},
          {25, msg::ExamineSewage},  // the hole there is the sewer's outfall
      };
  for (const Case& c : cases) {
    In(c.room);
    Command("X HOLE");
    EXPECT_TRUE(Said(c.shown)) << c.room;
  }
  // In the troll's cave the hole question appears only after ExitNorth is set to LongTunnel.
  In(room::TrollsCave);
  Command("X HOLE");  // the door is not chopped yet
  EXPECT_FALSE(Said(msg::ExamineHoleQuestion));
  game.ExitNorth[room::TrollsCave] = room::LongTunnel;
  Command("X HOLE");
  EXPECT_TRUE(Said(msg::ExamineHoleQuestion));
}

// Only once the BombDownSlide score and SafeText are both set does the safe show SafeBlownOpen in
// place of the closed text.
TEST_F(ExamineCharacterTest, TheSafeIsShutUntilTheBomb) {
  In(room::Guardroom);
  Command("EXAMINE SAFE");
  EXPECT_TRUE(Said(msg::SafeClosedText));
  game.PuzzleScore[puzzle::BombDownSlide] = 100;
  game.SafeText = msg::SafeBlownOpen;
  Command("EXAMINE SAFE");
  EXPECT_TRUE(Said(msg::SafeBlownOpen));
  EXPECT_FALSE(Said(msg::SafeClosedText));
}

// The not-here reply picks the article by name: none for Alan, singular, plural or before-vowel
// otherwise, and never falls back to the nothing-recognised reply.
TEST_F(ExamineCharacterTest, SomebodyWhoIsNotHereIsNamedInTheReply) {
  struct Case {
    const char* command;
    std::string name;
  } cases[] = {
      {"EXAMINE ALAN", "Alan"},
      {"EXAMINE TROLL", Plain(msg::ArticleSingular) + "troll"},
      {"EXAMINE RATS", Plain(msg::ArticlePlural) + "rats"},
      {"EXAMINE ANEMONE", Plain(msg::ArticleBeforeVowel) + "anemone"},
  };
  game.AlanState = 0;
  In(room::TownSquare);
  for (const Case& c : cases) {
    Command(c.command);
    EXPECT_TRUE(Shown(CantSee(c.name))) << c.command;
    EXPECT_FALSE(Said(msg::ExamineNothingRecognised)) << c.command;
  }
  // With AlanState 1 his two texts are printed together, and HIM then reaches him too.
  game.AlanState = 1;
  Command("EXAMINE ALAN");
  EXPECT_TRUE(Shown(Plain(msg::ExamineAlan1) + Plain(msg::ExamineAlan2)));
  Command("EXAMINE HIM");  // Alan, at the start of a game
  EXPECT_TRUE(Said(msg::ExamineAlan2));
}

// Elves in the square and rats in the lever cave both get the something-shy text; at the Word
// Market the elves get their own description instead.
TEST_F(ExamineCharacterTest, ElvesGlimpsedAboutTownAndAtTheirStall) {
  In(room::TownSquare);
  Command("EXAMINE ELVES");
  EXPECT_TRUE(Said(msg::ExamineSomethingShy));
  In(room::LeverCave);
  Command("EXAMINE RATS");
  EXPECT_TRUE(Said(msg::ExamineSomethingShy));
  In(room::WordMarket);
  Command("EXAMINE ELVES");
  EXPECT_TRUE(Said(msg::ExamineElvesAndYitshak));
  EXPECT_FALSE(Said(msg::ExamineSomethingShy));
}

// In the fruit cave only the base gorilla text is printed. With GorillaStep 55, GorillaRoom 27 and
// GorillaState 4, GROG in room 27 prints the base, on-his-rounds and splinters texts in that
// order.
TEST_F(ExamineCharacterTest, GrogOnHisRoundsAndAfterTheHatch) {
  In(room::FruitCave);
  Command("EXAMINE GORILLA");
  EXPECT_TRUE(Said(msg::ExamineGorilla));
  EXPECT_FALSE(Said(msg::ExamineGorillaOnHisRounds));
  EXPECT_FALSE(Said(msg::ExamineGorillaSplinters));
  game.GorillaStep = 55;  // walking his route, now in room 27
  game.GorillaRoom = room::PaintedCave;
  game.GorillaState = 4;
  In(room::PaintedCave);
  Command("EXAMINE GROG");
  EXPECT_TRUE(Shown(Plain(msg::ExamineGorilla) + Plain(msg::ExamineGorillaOnHisRounds) +
                    Plain(msg::ExamineGorillaSplinters)));
}

// ErnieState 0 gives his two texts with no flap, 1 adds the flap, and 2 gives the not-here reply
// with his bare name. The tent answers in every state.
TEST_F(ExamineCharacterTest, ErnieUntilHeLeaves) {
  In(room::DeckchairBeach);
  Command("EXAMINE ATTENDANT");
  EXPECT_TRUE(Shown(Plain(msg::ExamineErnie1) + Plain(msg::ExamineErnie2)));
  EXPECT_FALSE(Said(msg::ExamineErnieInAFlap));
  game.ErnieState = 1;
  Command("EXAMINE ERNIE");
  EXPECT_TRUE(Said(msg::ExamineErnieInAFlap));
  game.ErnieState = 2;
  Command("EXAMINE ERNIE");
  EXPECT_TRUE(Shown(CantSee("Ernie")));
  Command("EXAMINE TENT");  // the tent stays
  EXPECT_TRUE(Said(msg::ExamineTent));
}

// The troll's base text is followed by the at-the-door text in his cave or the below text on the
// Headland, never both.
TEST_F(ExamineCharacterTest, TheTrollFromBelowAndAtHisDoor) {
  In(room::TrollsCave);
  Command("EXAMINE TROLL");
  EXPECT_TRUE(Shown(Plain(msg::ExamineTroll) + Plain(msg::ExamineTrollAtTheDoor)));
  In(room::Headland);
  Command("EXAMINE TROLL");
  EXPECT_TRUE(Shown(Plain(msg::ExamineTroll) + Plain(msg::ExamineTrollBelow)));
  EXPECT_FALSE(Said(msg::ExamineTrollAtTheDoor));
}

// READ SIGN, BANNER or BUTTON in each room gives that room's text and no can't-see lead-in; in
// room 8 the sign is the tailor's banner.
TEST_F(ExamineCharacterTest, SignsAndBannersRoomByRoom) {
  struct Case {
    int room;
    const char* command;
    std::string_view shown;
  } cases[] = {
      {16, "READ SIGN", msg::ExamineSignPostOffice},
      {13, "READ SIGN", msg::ExamineSignPolice},
      {27, "READ SIGN", msg::ExamineSignPaintedDoor},
      {25, "READ SIGN", msg::ExamineSignSewer},
      {34, "READ SIGN", msg::ExamineSignCliffTop},
      {31, "READ SIGN", msg::ExamineSignTube},
      {4, "READ SIGN", msg::ExamineSignTemperance},
      {3, "READ SIGN", msg::ExamineSignZoo},
      {12, "READ SIGN", msg::ExamineSignStationRoad},
      {35, "READ SIGN", msg::ExamineSignHeadland},
      {5, "READ SIGN", msg::ExamineSignWordMarket2},
      {8, "READ SIGN", msg::ExamineBannerTailor},  // the banner is the shop's sign
      {2, "READ BANNER", msg::ExamineBannerClub},
      {1, "X BUTTON", msg::ExamineButtonSquare},
      {17, "X BUTTON", msg::ExamineButtonRoundsBell},
      {41, "X BUTTONS", msg::ExamineButtonsExchange},
  };
  for (const Case& c : cases) {
    In(c.room);
    Command(c.command);
    EXPECT_TRUE(Said(c.shown)) << c.room << " " << c.command;
    EXPECT_FALSE(Shown(Plain(msg::CantSeeLeadIn))) << c.room << " " << c.command;
  }
  // The Word Market prints both its signs, separated by a line end, and SpondoLane has no sign at
  // all.
  In(room::WordMarket);
  Command("READ SIGN");
  EXPECT_TRUE(
      Shown(Plain(msg::ExamineSignWordMarket1) + "\n" + Plain(msg::ExamineSignWordMarket2)));
  In(room::SpondoLane);
  Command("READ SIGN");
  EXPECT_TRUE(Shown(CantSee(Plain(msg::ArticleSingular) + "sign")));
}

TEST_F(ExamineCharacterTest, TheLooEndsInItsColour) {
  // The loo's description is followed directly by the colour word "yellow" and a line end.
  In(room::CustomersLoo);
  Command("EXAMINE TOILET");
  EXPECT_TRUE(Shown(Plain(msg::ExamineLoo) + "yellow\n"));
}

// Each person or piece of scenery is named in the room where it stands; several cases share room 7
// or room 30.
TEST_F(ExamineCharacterTest, PeopleWhereTheyAre) {
  struct Case {
    int room;
    const char* command;
    std::string_view shown;
  } cases[] = {
      {7, "X LEWIS", msg::ExamineWalrus},   {7, "X WOLF", msg::ExamineWolf},
      {48, "X PIRATE", msg::ExaminePirate}, {30, "X RATS", msg::ExamineRats},
      {11, "X COWS", msg::ExamineMavis},    {50, "X THIEF", msg::ExamineThief2},
      {42, "X CHAINS", msg::ExamineChains}, {22, "X ROCK", msg::ExamineGreatRock},
      {30, "X LAKE", msg::ExamineLake},     {13, "X PLANT", msg::ExaminePlant},
  };
  for (const Case& c : cases) {
    In(c.room);
    Command(c.command);
    EXPECT_TRUE(Said(c.shown)) << c.room << " " << c.command;
  }
  // The guard at his post shows his orders too. Once ExitUp[Guardroom] is opened he is not there
  // to examine, and with GuardRoom set back he is seen without the orders.
  In(room::Guardroom);
  Command("X GUARD");
  EXPECT_TRUE(Said(msg::ExamineGuard));
  EXPECT_TRUE(Said(msg::GuardOrders)) << "at his post his orders are on the clipboard";
  game.ExitUp[room::Guardroom] = room::PaintedStairwell;  // gone up on his round
  Command("X GUARD");
  EXPECT_FALSE(Said(msg::ExamineGuard));
  game.GuardRoom = room::Guardroom;
  Command("X GUARD");
  EXPECT_TRUE(Said(msg::ExamineGuard));
  EXPECT_FALSE(Said(msg::GuardOrders)) << "on his round he is carrying them out";
}

}  // namespace
}  // namespace kob
