// Buying and selling: the cucumber bought once, the traders' answers, and the door word that
// Yitshak pays for Alan's story.
#include "handlers/buy_sell.h"

#include <gtest/gtest.h>

#include <string>

#include "kob/msg/give.h"
#include "kob/msg/printer.h"
#include "kob/msg/trade.h"
#include "platform/system.h"
#include "support/command_fixture.h"

namespace kob::testing {
namespace {

class BuyTest : public CommandTest {
 protected:
  // Sets the room and returns the reply with line wrapping removed.
  std::string BuyIn(int room, std::string_view typed = "buy") {
    game.CurrentRoom = static_cast<Byte>(room);
    return Unwrapped(Command(typed));
  }
  // The full purchase reply, naming object 5.
  std::string Bought() const {
    return Plain(msg::BuyCucumberLead) + Plain(play.ObjectName[5]) + Plain(msg::BuyCucumberTail) +
           "\n";
  }
};

// Paying with the money (11) gives the player the cucumber (5) and takes the money out of every
// room. GorillaRoom becomes 1 as the bought flag, and "it" now means the cucumber. A second
// purchase, even with the card, gets the already-bought reply.
TEST_F(BuyTest, TheCucumberIsBoughtOnceWithTheMoney) {
  Give(11);
  EXPECT_EQ(BuyIn(15, "buy a cucumber"), Bought());
  EXPECT_EQ(game.ObjectHeld[5], kCarried);
  EXPECT_EQ(game.ObjectHeld[11], kNotHeld);
  EXPECT_EQ(game.ObjectRoom[11], 0);
  EXPECT_EQ(game.GorillaRoom, 1);
  EXPECT_EQ(play.ItObject, 5);
  Give(8);  // the card now, since the money has gone
  EXPECT_EQ(BuyIn(15, "pay the box"), Plain(msg::BuyCucumberAgain) + "\n");
}

// With the card as payment, the money is still removed from room 46, and the card stays carried.
TEST_F(BuyTest, TheCardPaysAndTheMoneyLeavesTheGameWhereverItIs) {
  Give(8);
  Place(11, 46);  // still in the buzzards' nest
  EXPECT_EQ(BuyIn(15), Bought());
  EXPECT_EQ(game.ObjectHeld[5], kCarried);
  EXPECT_EQ(game.ObjectRoom[11], 0);
  EXPECT_EQ(game.ObjectHeld[8], kCarried) << "the card is not used up";
}

// With GorillaRoom at 23 the box prints nothing, yet the command counts as handled and nothing
// changes hands.
TEST_F(BuyTest, OnceGrogWalksTheHonestyBoxIsSilent) {
  Give(11);
  game.GorillaRoom = 23;  // his room on the walk, no longer the bought flag
  EXPECT_EQ(BuyIn(15), "");
  EXPECT_EQ(play.Handled, 1);
  EXPECT_EQ(game.ObjectHeld[5], kNotHeld);
  EXPECT_EQ(game.ObjectHeld[11], kCarried);
}

TEST_F(BuyTest, NothingToPayWithIsAllThatIsSaid) {
  // Without money or card, all four rooms give the same reply. TailorStage 254 makes room 8 the
  // case where the tailor has something to sell.
  for (int room : {15, 8, 5, 12}) {
    game.TailorStage = 254;
    EXPECT_EQ(BuyIn(room), Plain(msg::BuyNothingToPayWith) + "\n") << room;
  }
  // With nothing bought, GorillaRoom keeps its starting 0.
  EXPECT_EQ(game.GorillaRoom, 0);
}

// Holding both money and card in room 5, the player hears Yitshak answer the money first, then the
// card, and the money stays carried.
TEST_F(BuyTest, YitshakAnswersMoneyThenCard) {
  Give(11);
  Give(8);
  EXPECT_EQ(BuyIn(5, "buy a word"),
            Plain(msg::BuyYitshakMoney) + "\n" + Plain(msg::BuyYitshakCard) + "\n");
  EXPECT_EQ(game.ObjectHeld[11], kCarried);
}

// Room 12 has no seller, so the generic refusal naming the verb is given.
TEST_F(BuyTest, ElsewhereNothingIsForSale) {
  Give(11);
  EXPECT_EQ(BuyIn(12),
            Plain(msg::RefuseActionOpening) + "buy" + Plain(msg::RefuseActionClosing) + "\n");
}

// In room 8 with TailorStage 254, money alone gets a request naming the card (object 8), and the
// card gets its own reply. TailorStage 0 prints nothing, and TailorState 1 gives the tailor-away
// reply.
TEST_F(BuyTest, TheTailorWantsACardOnceHeSellsTheAqualung) {
  Give(11);
  game.TailorStage = 254;
  EXPECT_EQ(BuyIn(8, "buy aqualung"), Plain(msg::BuyTailorWantsLead) + Plain(play.ObjectName[8]) +
                                          Plain(msg::BuyTailorWantsClosing) + "\n");
  Give(8);
  EXPECT_EQ(BuyIn(8, "buy aqualung"), Plain(msg::BuyTailorSeesCard) + "\n");
  EXPECT_EQ(game.ObjectHeld[19], kNotHeld) << "buying is not giving";
  game.TailorStage = 0;
  EXPECT_EQ(BuyIn(8), "") << "he has nothing to sell yet";
  game.TailorState = 1;
  EXPECT_EQ(BuyIn(8), Plain(msg::GiveTailorAway) + "\n");
}

class SellTest : public CommandTest {
 protected:
  // Always types "sell a story", in whichever room is given.
  std::string SellIn(int room) {
    game.CurrentRoom = static_cast<Byte>(room);
    return Unwrapped(Command("sell a story"));
  }
  static std::string Named(std::string_view word) {
    return Plain(msg::SellWordLead) + std::string(word) + Plain(msg::SellWordTail) + "\n";
  }
};

// Each sale overwrites DoorWord with the word in upper case, while the reply shows it with only
// the first letter as a capital.
TEST_F(SellTest, AlansStoryEarnsANewDoorWordEachTime) {
  // Consonant and vowel three times: t, a; n, e; r, i.
  sys::QueueRandomDraws({0, 0, 1, 1, 2, 2});
  EXPECT_EQ(SellIn(5), Named("Taneri"));
  EXPECT_EQ(game.DoorWord, "TANERI");
  // The last consonants and vowels of the letter table: x, u; j, o; v, i.
  sys::QueueRandomDraws({17, 4, 16, 3, 15, 2});
  EXPECT_EQ(SellIn(5), Named("Xujovi"));
  EXPECT_EQ(game.DoorWord, "XUJOVI") << "only the latest word is kept";
}

// In room 5, AlanState 0 and 3 each get their own refusal, and rooms 1 and 27 have no buyer at
// all. DoorWord keeps its starting "00" in every case.
TEST_F(SellTest, NoDealWithoutAlanAndNoWordMade) {
  struct Case {
    int room;
    Byte alan;
    std::string_view reply;
  } cases[] = {{5, 0, msg::SellWithoutAlan},
               {5, 3, msg::SellAlanLeftBehind},
               {1, 1, msg::SellNobodyBuys},
               {27, 0, msg::SellNobodyBuys}};
  for (const Case& c : cases) {
    game.AlanState = c.alan;
    EXPECT_EQ(SellIn(c.room), Plain(c.reply) + "\n") << c.room << " " << int{c.alan};
    EXPECT_EQ(game.DoorWord, "00");
    EXPECT_EQ(play.Handled, 1);
  }
}

}  // namespace
}  // namespace kob::testing
