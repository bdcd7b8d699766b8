// Giving, showing, offering and feeding: who takes what, room by room, and what comes back.
#include "handlers/give.h"

#include <gtest/gtest.h>

#include <string>

#include "kob/msg/give.h"
#include "kob/msg/objects.h"
#include "kob/msg/printer.h"
#include "support/command_fixture.h"

namespace kob::testing {
namespace {

class GiveTest : public CommandTest {
 protected:
  std::string GiveIn(int room, std::string_view typed) {
    game.CurrentRoom = static_cast<Byte>(room);
    return Unwrapped(Command(typed));
  }
};

TEST_F(GiveTest, NothingNamedIsNotCarriedWhoeverIsThere) {
  Place(26, 47);
  for (int room : {7, 8, 5, 21, 1}) {
    play.ItObject = 12;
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
    const char* why;
  } cases[] = {{1, "the square"},
               {48, "the pirate has gone"},
               {50, "the thief is paid off"},
               {21, "Ernie has gone"},
               {20, "no hold-up"}};
  game.PirateState = 1;
  game.ThiefState = 1;
  game.ErnieState = 2;
  for (const Case& c : cases) {
    EXPECT_EQ(GiveIn(c.room, "give torch"), Plain(msg::GiveNobodyHere) + "\n") << c.why;
    EXPECT_EQ(game.ObjectHeld[12], kCarried) << c.why;
  }
}

TEST_F(GiveTest, TheMedicineCuresTheWalrusAndTheWolfOnce) {
  Give(26);
  std::string shown = GiveIn(7, "give the medicine to the walrus");
  EXPECT_TRUE(Said(msg::GiveZooCured));
  EXPECT_TRUE(Shows(shown, Plain(play.ObjectName[3])));
  EXPECT_EQ(game.ObjectHeld[3], kCarried);
  EXPECT_EQ(game.ObjectHeld[26], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[26], 0);
  EXPECT_EQ(game.WalrusWolfGone, 1);
  EXPECT_EQ(game.PuzzleScore[11], 65);
  EXPECT_EQ(GiveIn(7, "give bluefish"), Plain(msg::GiveZooGone) + "\n");
  EXPECT_EQ(game.ObjectHeld[3], kCarried);
}

TEST_F(GiveTest, TheZooWantsOnlyTheMedicine) {
  Give(24);
  EXPECT_EQ(GiveIn(7, "offer gristle"), Plain(msg::GiveZooWrongGift) + "\n");
  EXPECT_EQ(game.ObjectHeld[24], kCarried);
  EXPECT_EQ(game.WalrusWolfGone, 0);
}

TEST_F(GiveTest, FeedingIsGivingOnlyAtTheZoo) {
  Give(26);
  Give(24);
  EXPECT_EQ(GiveIn(7, "feed gristle to the wolf"), Plain(msg::GiveZooWrongGift) + "\n");
  GiveIn(7, "feed the medicine to the wolf");
  EXPECT_EQ(game.WalrusWolfGone, 1);
  EXPECT_EQ(game.PuzzleScore[11], 65);
  std::string refusal =
      Plain(msg::RefuseActionOpening) + Plain(msg::FeedStem) + Plain(msg::RefuseActionClosing);
  EXPECT_TRUE(Shows(GiveIn(7, "feed gristle"), refusal)) << "they have gone";
  EXPECT_FALSE(Said(msg::GiveZooGone));
  EXPECT_TRUE(Shows(GiveIn(11, "feed mavis"), refusal));
  EXPECT_EQ(game.ObjectHeld[24], kCarried);
}

TEST_F(GiveTest, TheTailorSwapsTheAqualungForTheCardAfterTheLever) {
  Give(8);
  Give(12);
  game.TailorStage = 254;
  EXPECT_EQ(GiveIn(8, "give torch to tailor"), Plain(msg::GiveTailorWrongGift) + "\n");
  std::string shown = GiveIn(8, "show the card to the tailor");
  EXPECT_TRUE(Shows(shown, Plain(msg::GiveTailorDealLead) + Plain(play.ObjectName[19])));
  EXPECT_EQ(game.ObjectHeld[19], kCarried);
  EXPECT_EQ(game.ObjectHeld[8], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[8], 0);
  EXPECT_EQ(game.PuzzleScore[34], 75);
  EXPECT_EQ(game.TailorStage, 253);
  EXPECT_EQ(game.TailorState, 255);
  EXPECT_EQ(GiveIn(8, "give torch"), Plain(msg::GiveTailorAway) + "\n");
}

TEST_F(GiveTest, BeforeTheLeverTheTailorTurnsTheCardDown) {
  Give(8);
  game.TailorStage = 0;  // he never handed over the uniform
  EXPECT_EQ(GiveIn(8, "give card"), Plain(msg::GiveTailorNotYet) + "\n");
  EXPECT_EQ(game.ObjectHeld[8], kCarried);
  EXPECT_EQ(game.TailorState, 0);
  EXPECT_EQ(game.PuzzleScore[34], 0);
  game.TailorState = 1;  // on holiday
  game.TailorStage = 254;
  EXPECT_EQ(GiveIn(8, "give card"), Plain(msg::GiveTailorAway) + "\n");
  EXPECT_EQ(game.ObjectHeld[19], kNotHeld);
}

TEST_F(GiveTest, ThePirateHandsTheBodyBackAndRunsOffWithTheTape) {
  Give(25);
  Give(33);
  Give(12);
  EXPECT_EQ(GiveIn(48, "give body to pirate"), Plain(msg::PirateReturnsBody) + "\n");
  EXPECT_EQ(game.ObjectHeld[25], kCarried);
  EXPECT_EQ(GiveIn(48, "give torch"), Plain(msg::GivePirateDrops) + "\n");
  EXPECT_EQ(game.ObjectRoom[12], 48);
  EXPECT_EQ(game.PirateState, 0);
  EXPECT_EQ(GiveIn(48, "give the tape to the pirate"),
            Plain(msg::GivePirateDrops) + "\n" + Plain(msg::GivePirateLeaves) + "\n");
  EXPECT_EQ(game.ObjectHeld[33], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[33], 0);
  EXPECT_EQ(game.PirateState, 1);
  EXPECT_EQ(game.PuzzleScore[29], 75);
}

class ThiefTest : public GiveTest {
 protected:
  ThiefTest() {
    game.ThiefState = 3;  // a hold-up
    play.ThiefTimer = 4;
  }
};

TEST_F(ThiefTest, ThePigGivesUpTheCarrot) {
  Give(39);
  std::string shown = WithoutLineEnds(GiveIn(20, "give pig to the thief"));
  EXPECT_EQ(game.ObjectHeld[39], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[39], 0);
  EXPECT_EQ(game.ObjectRoom[35], 50);
  EXPECT_EQ(game.ThiefState, 0);
  EXPECT_EQ(play.ThiefTimer, 0);
  EXPECT_TRUE(Said(msg::GiveThiefPig));
  std::string leaves = WithoutLineEnds(Plain(msg::GiveThiefLeaves));
  EXPECT_EQ(shown.substr(shown.size() - leaves.size()), leaves);
}

TEST_F(ThiefTest, TheTicketSendsHimSouthForGood) {
  Give(38);
  GiveIn(22, "give ticket");
  EXPECT_EQ(game.ThiefState, 1);
  EXPECT_EQ(game.ObjectRoom[38], 0);
  EXPECT_EQ(game.ObjectHeld[38], kNotHeld);
  EXPECT_EQ(game.PuzzleScore[39], 40);
  EXPECT_TRUE(Said(msg::GiveThiefTicket));
  EXPECT_TRUE(Said(msg::GiveThiefLeaves));
}

TEST_F(ThiefTest, HeGivesTheBodyBackButTheHoldUpIsOver) {
  Give(25);
  GiveIn(20, "give body");
  EXPECT_EQ(game.ObjectHeld[25], kCarried);
  EXPECT_EQ(game.ObjectRoom[25], 0);
  EXPECT_EQ(game.ThiefState, 0);
  EXPECT_TRUE(Said(msg::GiveThiefBody2));
  EXPECT_FALSE(Said(msg::GiveThiefLeaves));
}

TEST_F(ThiefTest, AnythingElseGoesToHisRock) {
  Give(12);
  GiveIn(22, "offer the torch");
  EXPECT_EQ(game.ObjectRoom[12], 50);
  EXPECT_EQ(game.ObjectHeld[12], kNotHeld);
  EXPECT_EQ(game.ThiefState, 0);
  EXPECT_TRUE(Said(msg::GiveThiefLeaves));
  game.CurrentRoom = 50;  // at home on his rock he takes nothing
  Give(5);
  EXPECT_EQ(GiveIn(50, "give cucumber"), Plain(msg::GiveThiefOnHisRock) + "\n");
  EXPECT_EQ(game.ObjectHeld[5], kCarried);
}

TEST_F(GiveTest, ErnieBeforeAndAfterTheTelegram) {
  Give(12);
  Give(16);
  Give(27);
  std::string asks = GiveIn(21, "give torch to ernie");
  EXPECT_EQ(asks, Plain(msg::GiveErnieAsksLead) + Plain(play.ObjectName[12]) +
                      Plain(msg::GiveErnieAsksClosing) + "\n");
  EXPECT_TRUE(Shows(asks, "a heavy torch?\"")) << "the question mark follows the name: " << asks;
  EXPECT_EQ(game.ObjectHeld[12], kCarried);
  EXPECT_EQ(game.ErnieState, 0);

  GiveIn(21, "give telegram to ernie");
  EXPECT_TRUE(Said(msg::GiveErnieTelegramLead));
  EXPECT_FALSE(Said(msg::GiveErnieWaiting)) << "one gift, one answer";
  EXPECT_FALSE(Said(msg::GiveErnieAsksLead));
  EXPECT_EQ(game.ErnieState, 1);
  EXPECT_EQ(game.ObjectHeld[16], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[16], 0);
  EXPECT_EQ(game.PuzzleScore[31], 70);

  EXPECT_EQ(GiveIn(21, "give torch"), Plain(msg::GiveErnieWaiting) + "\n");
  EXPECT_EQ(game.ObjectHeld[12], kCarried);

  GiveIn(21, "give the skates to ernie");
  EXPECT_TRUE(Said(msg::GiveErnieSkatesTail));
  EXPECT_FALSE(Said(msg::GiveErnieWaiting));
  EXPECT_EQ(game.ErnieState, 2);
  EXPECT_EQ(game.ObjectHeld[27], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[27], 0);
  EXPECT_EQ(game.PuzzleScore[32], 75);
}

TEST_F(GiveTest, SkatesBeforeTheTelegramAreJustAQuestion) {
  Give(27);
  GiveIn(21, "give skates");
  EXPECT_TRUE(Said(msg::GiveErnieAsksLead));
  EXPECT_EQ(game.ErnieState, 0);
  EXPECT_EQ(game.ObjectHeld[27], kCarried);
  EXPECT_EQ(game.PuzzleScore[32], 0);
}

TEST_F(GiveTest, YitshakKeepsAnythingButTheBody) {
  struct Case {
    int object;
    std::string typed;
  } cases[] = {{10, "give key to yitshak"}, {8, "give card"}, {12, "show torch"}};
  for (const Case& c : cases) {
    Give(c.object);
    EXPECT_EQ(GiveIn(5, c.typed), Plain(msg::GiveYitshakLead) + Plain(play.ObjectName[c.object]) +
                                      Plain(msg::GiveYitshakClosing) + "\n")
        << c.typed;
    EXPECT_EQ(game.ObjectHeld[c.object], kNotHeld) << c.typed;
    EXPECT_EQ(game.ObjectRoom[c.object], 0) << c.typed;
  }
  Give(25);
  EXPECT_EQ(GiveIn(5, "give body"), Plain(msg::GiveYitshakBody) + "\n");
  EXPECT_EQ(game.ObjectHeld[25], kCarried);
}

}  // namespace
}  // namespace kob::testing
