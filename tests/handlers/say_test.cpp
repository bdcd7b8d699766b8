// Saying words: INVOICES and Alan's cell, the door word, the postman's name for the guard,
// the troll's password, and the shrug for everything else.
#include "handlers/say.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "kob/msg/clues.h"
#include "kob/msg/describe.h"
#include "kob/msg/say.h"
#include "kob/names.h"
#include "platform/system.h"
#include "shell/hidden_strings.h"
#include "support/command_fixture.h"
#include "text/scramble.h"
#include "world/puzzles.h"

namespace kob::testing {
namespace {

// Each test starts after RebuildHiddenStrings, so strings the say handler compares against exist
// before the first command. The two helpers set up the guard and troll cases.
class SayTest : public CommandTest {
 protected:
  SayTest() { shell::RebuildHiddenStrings(); }  // as every game starts

  // The dead postman's name, as the paper shows it.
  static void PostmanDiedAs(const char* name) {
    // PostmanName only counts once PostmanDead is 1. The guard case {"say bob dakumir", false}
    // shows the name alone is refused.
    game.PostmanDead = 1;
    game.PostmanName = name;
  }
  // The troll's password as a player would type it after reading the brochure.
  static std::string TypedPassword() {
    // run.TrollPassword is kept in the form ReverseShiftDown undoes. The loop lowercases it and a
    // "!" is appended, so the match must ignore case and trailing punctuation.
    std::string word = ReverseShiftDown(run.TrollPassword);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word + "!";
  }
};

TEST_F(SayTest, TheThiefHearsNothingButTheHoldUp) {
  game.CurrentRoom = room::Promenade;
  game.ThiefState = 3;
  // With ThiefState 3 the thief's reply replaces the whole spell. The player stays on the
  // Promenade and Handled is 1.
  EXPECT_EQ(Unwrapped(Command("say invoices")), Plain(msg::SayToTheThief) + "\n");
  EXPECT_EQ(game.CurrentRoom, room::Promenade);
  EXPECT_EQ(play.Handled, 1);
}

TEST_F(SayTest, InvoicesGoesNowhereFromTheCellOrUnderground) {
  struct Case {
    int room;
    std::string reply;
  } cases[] = {
      {40, Plain(msg::SayInvoicesInTheCell) + Plain(msg::SayInvoicesNoWayOut)},
      {42, Plain(msg::SayInvoicesNoEffect)},  // the dungeon: underground
      {23, Plain(msg::SayInvoicesNoEffect)},
      {33, Plain(msg::SayInvoicesNoEffect)},  // the Mayor's stairwell, indoors
  };
  // The reply differs by room, but in none of these rooms does the player move, and AlanState is
  // left at 1 every time.
  for (const Case& c : cases) {
    game.CurrentRoom = static_cast<Byte>(c.room);
    EXPECT_EQ(Unwrapped(Command("say invoices")), c.reply + "\n") << c.room;
    EXPECT_EQ(game.CurrentRoom, c.room);
    EXPECT_EQ(game.AlanState, 1) << c.room;
  }
}

TEST_F(SayTest, InvoicesTakesThePlayerToTheCellAndLeavesAlanBehind) {
  game.CurrentRoom = room::TownSquare;
  // From the town square the player lands in the padded cell and AlanState becomes 3. Compare the
  // night case below, where it starts at 0 and ends at 1.
  const std::string said = Unwrapped(Command("say invoices"));
  EXPECT_EQ(said, Plain(msg::SayInvoicesJourney) + Plain(msg::SayInvoicesArrival) + "\n");
  EXPECT_EQ(game.CurrentRoom, room::PaddedCell);
  EXPECT_EQ(game.AlanState, 3);
}

TEST_F(SayTest, InvoicesAtNightFindsAlanAsleepInHisCell) {
  game.CurrentRoom = room::TailorsShop;  // indoors in town is as good as outdoors
  game.AlanState = 0;
  // Upper case is accepted. Starting from AlanState 0, the wake message appears and Alan ends at 1
  // rather than 3.
  Command("SAY INVOICES");
  EXPECT_TRUE(Said(msg::SayInvoicesAlanWakes));
  EXPECT_EQ(game.CurrentRoom, room::PaddedCell);
  EXPECT_EQ(game.AlanState, 1);
}

TEST_F(SayTest, NoWordOpensThePaintedDoorBeforeYitshakHasPaidOne) {
  Give(12);
  game.CurrentRoom = room::PaintedCave;
  // The queued draw of 1 selects SayNothingHappens2, so the exact reply can be checked. The south
  // exit and the door-word score both stay 0.
  sys::QueueRandomDraws({1});
  EXPECT_EQ(Unwrapped(Command("say 00")), Plain(msg::SayNothingHappens2) + "\n");
  EXPECT_EQ(game.ExitSouth[room::PaintedCave], 0);
  EXPECT_EQ(game.PuzzleScore[puzzle::SayDoorWord], 0);
}

TEST_F(SayTest, TheDoorWordOpensThePaintedDoorOnce) {
  game.CurrentRoom = room::PaintedCave;
  game.DoorWord = "BAVOKE";
  // Mixed-case "Bavoke" matches DoorWord "BAVOKE". The first success joins the painted cave to the
  // lever cave and scores 75.
  Command("say Bavoke");
  EXPECT_TRUE(Said(msg::SayDoorOpens));
  EXPECT_EQ(game.ExitSouth[room::PaintedCave], room::LeverCave);
  EXPECT_EQ(game.PuzzleScore[puzzle::SayDoorWord], 75);
  sys::QueueRandomDraws({0});  // open already: the word is just a word now
  // Saying the word again falls through to the shrugs, with draw 0 giving the first. This shows
  // the door opens only once.
  Command("say bavoke");
  EXPECT_FALSE(Said(msg::SayDoorOpens));
  EXPECT_TRUE(Said(msg::SayNothingHappens1));
}

TEST_F(SayTest, ThePostmansNameInAnyCaseSendsTheGuardOnHisRound) {
  // Each phrasing gets a fresh game. Case, commas, a trailing "!" and extra words around the name
  // all still match.
  for (const char* typed : {"say Bob Dakumir", "SAY BOB DAKUMIR", "say bob, dakumir!",
                            "say hello bob dakumir please"}) {
    FreshGameInPlay();
    PostmanDiedAs("Bob Dakumir");
    game.CurrentRoom = room::Guardroom;
    Command(typed);
    EXPECT_TRUE(Said(msg::SayGuardWavesYouUp)) << typed;
    EXPECT_TRUE(Said(msg::GuardGoesSearching)) << typed;
    EXPECT_EQ(game.ExitUp[room::Guardroom], room::PaintedStairwell) << typed;
    // The round shows as GuardStep 19 and GuardRoom 30, while the player stays in the guardroom.
    EXPECT_EQ(game.GuardStep, 19) << typed;
    EXPECT_EQ(game.GuardRoom, 30) << typed;
    EXPECT_EQ(game.PuzzleScore[puzzle::SayPostmanName], 100) << typed;
    EXPECT_EQ(game.CurrentRoom, room::Guardroom) << typed;
  }
}

TEST_F(SayTest, AnythingElseSaidToTheGuardPutsThePlayerOnTheLakeShore) {
  struct Case {
    const char* typed;
    bool postmanDead;
  } cases[] = {
      {"say hello", false},
      {"say hello", true},
      {"say bob", true},           // half a name is not his name
      {"say bob dakumir", false},  // nobody is called that yet
      {"say invoices", false},     // the spell fails here, and the guard still asks
      {"say", false},
  };
  // Each case gets a fresh game. The torch lets the lake shore be described after the throw-out,
  // and the up exit and the name score stay 0 in every case, even a bare "say".
  for (const Case& c : cases) {
    FreshGameInPlay();
    Give(12);  // the torch, to see the shore by
    if (c.postmanDead) PostmanDiedAs("Bob Dakumir");
    game.CurrentRoom = room::Guardroom;
    Command(c.typed);
    EXPECT_TRUE(Said(msg::SayGuardThrowsOut)) << c.typed;
    EXPECT_EQ(game.CurrentRoom, room::LakeShore) << c.typed;
    EXPECT_TRUE(Said(msg::DescriptionOpening)) << c.typed << ": the shore is described";
    EXPECT_EQ(game.ExitUp[room::Guardroom], 0) << c.typed;
    EXPECT_EQ(game.PuzzleScore[puzzle::SayPostmanName], 0) << c.typed;
  }
}

TEST_F(SayTest, TheTrollWantsThePasswordNotANameOrAGreeting) {
  struct Case {
    const char* typed;
    std::string_view reply;
  } cases[] = {{"say troll", msg::SayTrollWantsNoNames},
               {"say alan", msg::SayTrollWantsNoNames},
               {"say hello", msg::SayTrollRefuses}};
  // Names get one refusal and other words another. TrollGone stays 0 either way.
  for (const Case& c : cases) {
    game.CurrentRoom = room::TrollsCave;
    EXPECT_EQ(Unwrapped(Command(c.typed)), Plain(c.reply) + "\n") << c.typed;
    EXPECT_EQ(game.TrollGone, 0) << c.typed;
  }
}

TEST_F(SayTest, ThePasswordSendsTheTrollAwayWithoutARefusalAfterIt) {
  Give(12);
  game.CurrentRoom = room::TrollsCave;
  // The acceptance is the whole output, with no refusal appended, and TrollGone becomes 1.
  EXPECT_EQ(Unwrapped(Command("say " + TypedPassword())), Plain(msg::SayTrollAccepts) + "\n");
  EXPECT_EQ(game.TrollGone, 1);
  sys::QueueRandomDraws({2});  // with the troll gone, the cave has nobody to say it to
  // The second password meets the shrug chosen by draw 2 instead of another acceptance.
  Command("say " + TypedPassword());
  EXPECT_TRUE(Said(msg::SayNothingHappens3));
  EXPECT_FALSE(Said(msg::SayTrollAccepts));
}

TEST_F(SayTest, OtherWordsGetOneOfThreeShrugs) {
  struct Case {
    int draw;
    std::string_view reply;
  } cases[] = {
      {0, msg::SayNothingHappens1}, {1, msg::SayNothingHappens2}, {2, msg::SayNothingHappens3}};
  for (const Case& c : cases) {
    // Queuing the draw shows that draws 0, 1 and 2 map in order to the three shrugs. Handled is 1
    // in each case.
    sys::QueueRandomDraws({c.draw});
    EXPECT_EQ(Unwrapped(Command("say xyzzy")), Plain(c.reply) + "\n") << c.draw;
    EXPECT_EQ(play.Handled, 1);
  }
}

TEST_F(SayTest, SayYesAndSayToNeverComeHere) {
  // Whatever answers these commands, none of the three shrugs is printed.
  for (const char* typed : {"say yes", "say no", "say to alan hello"}) {
    Command(typed);
    for (std::string_view shrug :
         {msg::SayNothingHappens1, msg::SayNothingHappens2, msg::SayNothingHappens3})
      EXPECT_FALSE(Said(shrug)) << typed;
  }
}

}  // namespace
}  // namespace kob::testing
