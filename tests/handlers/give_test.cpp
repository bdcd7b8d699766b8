// Giving, showing, offering and feeding: who takes what, room by room, and what comes back.
#include "handlers/give.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/give.h"
#include "kob/msg/objects.h"
#include "kob/msg/printer.h"
#include "kob/names.h"
#include "support/command_fixture.h"
#include "world/puzzles.h"

namespace kob::testing {
namespace {

class GiveTest : public CommandTest {
 protected:
  // Unlike InlineVerbTest::TypedIn, this sets only CurrentRoom and leaves PreviousRoom alone. Its
  // result undoes the word wrap but keeps line breaks after hyphens.
  std::string GiveIn(int room, std::string_view typed) {
    game.CurrentRoom = static_cast<Byte>(room);
    return Unwrapped(Command(typed));
  }
};

// The medicine lies in room 47 rather than in hand, so every room answers NotCarryingThat whoever
// is there. ItObject, preset to the torch each time, is cleared to 0, and the zoo is never cured.
TEST_F(GiveTest, NothingNamedIsNotCarriedWhoeverIsThere) {
  Place(26, 47);
  for (int room : {7, 8, 5, 21, 1}) {
    play.ItObject = object::Torch;
    EXPECT_EQ(GiveIn(room, "give medicine to the walrus"), Plain(msg::NotCarryingThat) + "\n")
        << room;
    EXPECT_EQ(play.ItObject, 0) << room;
  }
  EXPECT_EQ(game.WalrusWolfGone, 0);
}

TEST_F(GiveTest, NobodyToGiveTo) {
  Give(12);
  struct Case {
    int room;
    // why is only a label printed when a row fails.
    const char* why;
  } cases[] = {{1, "the square"},
               {48, "the pirate has gone"},
               {50, "the thief is paid off"},
               {21, "Ernie has gone"},
               {20, "no hold-up"}};
  // These four states, together with the chosen rooms, leave nobody to take the torch. The torch
  // must remain carried after every attempt.
  game.PirateState = 1;
  game.ThiefState = 1;
  game.ErnieState = 2;
  game.AlanState = 0;  // asleep in his cell: nobody at all is about
  for (const Case& c : cases) {
    EXPECT_EQ(GiveIn(c.room, "give torch"), Plain(msg::GiveNobodyHere) + "\n") << c.why;
    EXPECT_EQ(game.ObjectHeld[object::Torch], kCarried) << c.why;
  }
}

// Where nobody takes gifts, whoever stands there says so: the one named, else the first of
// those about; somebody named who is not here is not seen; the gift stays in hand.
TEST_F(GiveTest, ThoseWhoTakeNoGiftsSaySoThemselves) {
  struct Case {
    int room;
    // set runs after the fresh game and the gifts, so it can change one state for its row alone.
    std::function<void()> set;
    const char* typed;
    std::string expected;
  } cases[] = {
      {42, [] {}, "give carnation to alan", Line(msg::GiveAlanCarnation)},
      {42, [] {}, "give torch to gribbley", Line(msg::GiveAlanDeclines)},
      {1, [] {}, "give torch", Line(msg::GiveAlanDeclines)},
      // Grog speaks up before Alan, and the book he knows.
      {24, [] {}, "give book to grog", Line(msg::GiveGrogBook)},
      {24, [] {}, "give carnation", Line(msg::GiveGrogDeclines)},
      // Named, Alan answers even with Grog beside him.
      {24, [] {}, "give carnation to alan", Line(msg::GiveAlanCarnation)},
      // The postman starts his round at the Post Office counter.
      {17, [] { game.PostmanStep = 1; }, "give parcel to the postman",
       Line(msg::GivePostmanParcel)},
      {17, [] { game.PostmanStep = 1; }, "give book to postman", Line(msg::GivePostmanDeclines)},
      {12, [] {}, "give book to postman", "You can't see a postman here.\n"},
      {29, [] {}, "give book to sparky", Line(msg::GiveBoxerDeclines)},
      {29, [] {}, "give book", Line(msg::GiveBoxerDeclines)},
      {13, [] {}, "give book to the desk sergeant", Line(msg::GiveSergeantDeclines)},
      {32, [] {}, "give book to guard", Line(msg::GiveGuardDeclines)},
      {36, [] {}, "give book", Line(msg::GiveTrollDeclines)},
      {11, [] {}, "give book to mavis", Line(msg::GiveMavisDeclines)},
      {30, [] {}, "give book", Line(msg::GiveRatsDecline)},
      {34, [] {}, "give book to the termite", Line(msg::GiveTermiteDeclines)},
      {11, [] {}, "give book to the elf", Line(msg::GiveElvesGlimpsed)},
      {1, [] { game.AlanState = 0; }, "give book to alan", "You can't see Alan here.\n"},
  };
  // Each row starts a fresh game holding objects 1, 12, 41 and 42, so no reply can come from an
  // object not being carried. All four must still be carried afterwards, whoever answered.
  for (const Case& c : cases) {
    FreshGameInPlay();
    for (int object : {1, 12, 41, 42}) Give(object);
    c.set();
    EXPECT_EQ(GiveIn(c.room, c.typed), c.expected) << c.typed << " in room " << c.room;
    for (int object : {1, 12, 41, 42}) EXPECT_EQ(game.ObjectHeld[object], kCarried) << c.typed;
  }
}

// The cure prints its message and names the bluefish, which becomes carried. The medicine leaves
// both hand and rooms, with ObjectRoom 0, WalrusWolfGone becomes 1 and the puzzle scores 65. A
// later gift gets the gone reply, and the bluefish stays in hand.
TEST_F(GiveTest, TheMedicineCuresTheWalrusAndTheWolfOnce) {
  Give(26);
  std::string shown = GiveIn(room::MolveraneZoo, "give the medicine to the walrus");
  EXPECT_TRUE(Said(msg::GiveZooCured));
  EXPECT_TRUE(Shows(shown, Plain(play.ObjectName[object::Bluefish])));
  EXPECT_EQ(game.ObjectHeld[object::Bluefish], kCarried);
  EXPECT_EQ(game.ObjectHeld[object::Medicine], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[object::Medicine], 0);
  EXPECT_EQ(game.WalrusWolfGone, 1);
  EXPECT_EQ(game.PuzzleScore[puzzle::MedicineForGorilla], 65);
  EXPECT_EQ(GiveIn(room::MolveraneZoo, "give bluefish"), Plain(msg::GiveZooGone) + "\n");
  EXPECT_EQ(game.ObjectHeld[object::Bluefish], kCarried);
}

// The gristle, object 24, gets the wrong-gift reply, stays carried and cures nothing.
TEST_F(GiveTest, TheZooWantsOnlyTheMedicine) {
  Give(24);
  EXPECT_EQ(GiveIn(room::MolveraneZoo, "offer gristle"), Plain(msg::GiveZooWrongGift) + "\n");
  EXPECT_EQ(game.ObjectHeld[object::Gristle], kCarried);
  EXPECT_EQ(game.WalrusWolfGone, 0);
}

// FEED behaves as a gift only in the zoo while the animals are there: gristle is turned down and
// the medicine cures. Once they are gone, FEED gets the standard refusal built from FeedStem, just
// as it does in the cow meadow, and never the zoo-gone reply.
TEST_F(GiveTest, FeedingIsGivingOnlyAtTheZoo) {
  Give(26);
  Give(24);
  EXPECT_EQ(GiveIn(room::MolveraneZoo, "feed gristle to the wolf"),
            Plain(msg::GiveZooWrongGift) + "\n");
  GiveIn(room::MolveraneZoo, "feed the medicine to the wolf");
  EXPECT_EQ(game.WalrusWolfGone, 1);
  EXPECT_EQ(game.PuzzleScore[puzzle::MedicineForGorilla], 65);
  std::string refusal =
      Plain(msg::RefuseActionOpening) + Plain(msg::FeedStem) + Plain(msg::RefuseActionClosing);
  EXPECT_TRUE(Shows(GiveIn(room::MolveraneZoo, "feed gristle"), refusal)) << "they have gone";
  EXPECT_FALSE(Said(msg::GiveZooGone));
  EXPECT_TRUE(Shows(GiveIn(room::CowMeadow, "feed mavis"), refusal));
  EXPECT_EQ(game.ObjectHeld[object::Gristle], kCarried);
}

// With TailorStage at 254 a torch is turned down, but SHOW counts as giving the card. The card is
// swapped for the aqualung and scores 75, and the stage becomes 253 and TailorState 255. After
// that, any gift gets the away reply.
TEST_F(GiveTest, TheTailorSwapsTheAqualungForTheCardAfterTheLever) {
  Give(8);
  Give(12);
  game.TailorStage = 254;
  EXPECT_EQ(GiveIn(room::TailorsShop, "give torch to tailor"),
            Plain(msg::GiveTailorWrongGift) + "\n");
  std::string shown = GiveIn(room::TailorsShop, "show the card to the tailor");
  EXPECT_TRUE(
      Shows(shown, Plain(msg::GiveTailorDealLead) + Plain(play.ObjectName[object::Aqualung])));
  EXPECT_EQ(game.ObjectHeld[object::Aqualung], kCarried);
  EXPECT_EQ(game.ObjectHeld[object::Card], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[object::Card], 0);
  EXPECT_EQ(game.PuzzleScore[puzzle::CardForTailor], 75);
  EXPECT_EQ(game.TailorStage, 253);
  EXPECT_EQ(game.TailorState, 255);
  EXPECT_EQ(GiveIn(room::TailorsShop, "give torch"), Plain(msg::GiveTailorAway) + "\n");
}

// At stage 0 the card is refused and neither state nor score changes. With TailorState at 1, even
// stage 254 gives the away reply and no aqualung.
TEST_F(GiveTest, BeforeTheLeverTheTailorTurnsTheCardDown) {
  Give(8);
  game.TailorStage = 0;  // he never handed over the uniform
  EXPECT_EQ(GiveIn(room::TailorsShop, "give card"), Plain(msg::GiveTailorNotYet) + "\n");
  EXPECT_EQ(game.ObjectHeld[object::Card], kCarried);
  EXPECT_EQ(game.TailorState, 0);
  EXPECT_EQ(game.PuzzleScore[puzzle::CardForTailor], 0);
  game.TailorState = 1;  // on holiday
  game.TailorStage = 254;
  EXPECT_EQ(GiveIn(room::TailorsShop, "give card"), Plain(msg::GiveTailorAway) + "\n");
  EXPECT_EQ(game.ObjectHeld[object::Aqualung], kNotHeld);
}

// The body is handed straight back and stays carried. The torch is dropped in the cellar while
// PirateState stays 0. The tape prints both the drop and leave replies, leaves play, sets
// PirateState to 1 and scores 75.
TEST_F(GiveTest, ThePirateHandsTheBodyBackAndRunsOffWithTheTape) {
  Give(25);
  Give(33);
  Give(12);
  EXPECT_EQ(GiveIn(room::PiratesCellar, "give body to pirate"),
            Plain(msg::PirateReturnsBody) + "\n");
  EXPECT_EQ(game.ObjectHeld[object::Body], kCarried);
  EXPECT_EQ(GiveIn(room::PiratesCellar, "give torch"), Plain(msg::GivePirateDrops) + "\n");
  EXPECT_EQ(game.ObjectRoom[object::Torch], room::PiratesCellar);
  EXPECT_EQ(game.PirateState, 0);
  EXPECT_EQ(GiveIn(room::PiratesCellar, "give the tape to the pirate"),
            Plain(msg::GivePirateDrops) + "\n" + Plain(msg::GivePirateLeaves) + "\n");
  EXPECT_EQ(game.ObjectHeld[object::Tape], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[object::Tape], 0);
  EXPECT_EQ(game.PirateState, 1);
  EXPECT_EQ(game.PuzzleScore[puzzle::TapeForPirate], 75);
}

class ThiefTest : public GiveTest {
 protected:
  // Each thief test starts with ThiefState 3 and ThiefTimer 4, so a hold-up is under way.
  ThiefTest() {
    game.ThiefState = 3;  // a hold-up
    play.ThiefTimer = 4;
  }
};

// The pig leaves play and the carrot is placed on the Top of the Rock, with state and timer both
// cleared. The leaving line must be the very end of the output, compared with line ends removed on
// both sides.
TEST_F(ThiefTest, ThePigGivesUpTheCarrot) {
  Give(39);
  std::string shown = WithoutLineEnds(GiveIn(room::Promenade, "give pig to the thief"));
  EXPECT_EQ(game.ObjectHeld[object::Pig], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[object::Pig], 0);
  EXPECT_EQ(game.ObjectRoom[object::Carrot], room::TopOfTheRock);
  EXPECT_EQ(game.ThiefState, 0);
  EXPECT_EQ(play.ThiefTimer, 0);
  EXPECT_TRUE(Said(msg::GiveThiefPig));
  std::string leaves = WithoutLineEnds(Plain(msg::GiveThiefLeaves));
  EXPECT_EQ(shown.substr(shown.size() - leaves.size()), leaves);
}

// Unlike the other gifts, the ticket sets ThiefState to 1 rather than 0, and scores 40.
TEST_F(ThiefTest, TheTicketSendsHimSouthForGood) {
  Give(38);
  GiveIn(room::Rocks, "give ticket");
  EXPECT_EQ(game.ThiefState, 1);
  EXPECT_EQ(game.ObjectRoom[object::Ticket], 0);
  EXPECT_EQ(game.ObjectHeld[object::Ticket], kNotHeld);
  EXPECT_EQ(game.PuzzleScore[puzzle::TicketForThief], 40);
  EXPECT_TRUE(Said(msg::GiveThiefTicket));
  EXPECT_TRUE(Said(msg::GiveThiefLeaves));
}

// The body stays in hand, ObjectRoom 0, yet the hold-up still ends with ThiefState 0 and no
// leaving line.
TEST_F(ThiefTest, HeGivesTheBodyBackButTheHoldUpIsOver) {
  Give(25);
  GiveIn(room::Promenade, "give body");
  EXPECT_EQ(game.ObjectHeld[object::Body], kCarried);
  EXPECT_EQ(game.ObjectRoom[object::Body], 0);
  EXPECT_EQ(game.ThiefState, 0);
  EXPECT_TRUE(Said(msg::GiveThiefBody2));
  EXPECT_FALSE(Said(msg::GiveThiefLeaves));
}

// Any other gift is moved to his rock, and he leaves with ThiefState 0. Standing on his rock
// afterwards, a gift gets the on-his-rock reply and stays carried.
TEST_F(ThiefTest, AnythingElseGoesToHisRock) {
  Give(12);
  GiveIn(room::Rocks, "offer the torch");
  EXPECT_EQ(game.ObjectRoom[object::Torch], room::TopOfTheRock);
  EXPECT_EQ(game.ObjectHeld[object::Torch], kNotHeld);
  EXPECT_EQ(game.ThiefState, 0);
  EXPECT_TRUE(Said(msg::GiveThiefLeaves));
  game.CurrentRoom = room::TopOfTheRock;  // at home on his rock he takes nothing
  Give(5);
  EXPECT_EQ(GiveIn(room::TopOfTheRock, "give cucumber"), Plain(msg::GiveThiefOnHisRock) + "\n");
  EXPECT_EQ(game.ObjectHeld[object::Cucumber], kCarried);
}

// Before the telegram, a gift gets a question naming the object, with the question mark and quote
// right after the name, and nothing is taken. The telegram sets ErnieState to 1 and scores 70 with
// a single reply. After that, gifts other than the skates get the waiting reply, and the skates
// set state 2 and score 75.
TEST_F(GiveTest, ErnieBeforeAndAfterTheTelegram) {
  Give(12);
  Give(16);
  Give(27);
  std::string asks = GiveIn(room::DeckchairBeach, "give torch to ernie");
  EXPECT_EQ(asks, Plain(msg::GiveErnieAsksLead) + Plain(play.ObjectName[object::Torch]) +
                      Plain(msg::GiveErnieAsksClosing) + "\n");
  EXPECT_TRUE(Shows(asks, "a heavy torch?\"")) << "the question mark follows the name: " << asks;
  EXPECT_EQ(game.ObjectHeld[object::Torch], kCarried);
  EXPECT_EQ(game.ErnieState, 0);

  GiveIn(room::DeckchairBeach, "give telegram to ernie");
  EXPECT_TRUE(Said(msg::GiveErnieTelegramLead));
  EXPECT_FALSE(Said(msg::GiveErnieWaiting)) << "one gift, one answer";
  EXPECT_FALSE(Said(msg::GiveErnieAsksLead));
  EXPECT_EQ(game.ErnieState, 1);
  EXPECT_EQ(game.ObjectHeld[object::Telegram], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[object::Telegram], 0);
  EXPECT_EQ(game.PuzzleScore[puzzle::TelegramForErnie], 70);

  EXPECT_EQ(GiveIn(room::DeckchairBeach, "give torch"), Plain(msg::GiveErnieWaiting) + "\n");
  EXPECT_EQ(game.ObjectHeld[object::Torch], kCarried);

  GiveIn(room::DeckchairBeach, "give the skates to ernie");
  EXPECT_TRUE(Said(msg::GiveErnieSkatesTail));
  EXPECT_FALSE(Said(msg::GiveErnieWaiting));
  EXPECT_EQ(game.ErnieState, 2);
  EXPECT_EQ(game.ObjectHeld[object::Skates], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[object::Skates], 0);
  EXPECT_EQ(game.PuzzleScore[puzzle::SkatesForErnie], 75);
}

// Skates given first get only the question: they stay carried, the state stays 0 and nothing is
// scored.
TEST_F(GiveTest, SkatesBeforeTheTelegramAreJustAQuestion) {
  Give(27);
  GiveIn(room::DeckchairBeach, "give skates");
  EXPECT_TRUE(Said(msg::GiveErnieAsksLead));
  EXPECT_EQ(game.ErnieState, 0);
  EXPECT_EQ(game.ObjectHeld[object::Skates], kCarried);
  EXPECT_EQ(game.PuzzleScore[puzzle::SkatesForErnie], 0);
}

// Whether given or shown, the key, card and torch each leave play, with a reply naming the object.
// The body alone gets its own reply and stays carried.
TEST_F(GiveTest, YitshakKeepsAnythingButTheBody) {
  struct Case {
    int object;
    std::string typed;
  } cases[] = {{10, "give key to yitshak"}, {8, "give card"}, {12, "show torch"}};
  for (const Case& c : cases) {
    Give(c.object);
    EXPECT_EQ(GiveIn(room::WordMarket, c.typed), Plain(msg::GiveYitshakLead) +
                                                     Plain(play.ObjectName[c.object]) +
                                                     Plain(msg::GiveYitshakClosing) + "\n")
        << c.typed;
    EXPECT_EQ(game.ObjectHeld[c.object], kNotHeld) << c.typed;
    EXPECT_EQ(game.ObjectRoom[c.object], 0) << c.typed;
  }
  Give(25);
  EXPECT_EQ(GiveIn(room::WordMarket, "give body"), Plain(msg::GiveYitshakBody) + "\n");
  EXPECT_EQ(game.ObjectHeld[object::Body], kCarried);
}

}  // namespace
}  // namespace kob::testing
