// BUY, PAY and SELL: the honesty box of the greengrocer's, the tailor and the Word Market.
#include "handlers/buy_sell.h"

#include <string>

#include "core/state.h"
#include "handlers/presence.h"
#include "kob/msg/give.h"
#include "kob/msg/trade.h"
#include "platform/system.h"
#include "text/printer.h"
#include "world/name_letters.h"
#include "world/objects.h"

namespace kob::handlers {
namespace {

using text::Print3L;
using text::PrintLine;

constexpr int kCucumber = 5, kCard = 8, kMoney = 11;
constexpr Byte kAqualungForSale = 254;

// GorillaRoom stays 0 or 1 until Grog sets off on his walk; meanwhile it remembers whether
// the cucumber has been paid for. Once he walks it holds his room (23 or more) and the
// honesty box says nothing at all.
constexpr Byte kNotBought = 0, kBought = 1;

// The honesty box takes all the money there is, even when the card paid: the buzzards'
// coins leave the game wherever they are.
void BuyTheCucumber() {
  if (game.GorillaRoom == kBought) PrintLine(msg::BuyCucumberAgain);
  if (game.GorillaRoom != kNotBought) return;
  Print3L(msg::BuyCucumberLead, play.ObjectName[kCucumber], msg::BuyCucumberTail);
  game.ObjectHeld[kCucumber] = kCarried;
  game.ObjectRoom[kCucumber] = 0;  // with the player now, wherever a restored game had it lying
  game.GorillaRoom = kBought;
  game.ObjectHeld[kMoney] = kNotHeld;
  game.ObjectRoom[kMoney] = 0;
  play.ItObject = kCucumber;
}

// Room 8: since the lever the tailor sells his aqualung, but only for a card.
void AskTheTailor() {
  if (game.TailorStage != kAqualungForSale) return;
  if (world::Carried(kCard)) {
    PrintLine(msg::BuyTailorSeesCard);
  } else {
    Print3L(msg::BuyTailorWantsLead, play.ObjectName[kCard], msg::BuyTailorWantsClosing);
  }
}

// Six letters, consonant and vowel three times, each drawn anew.
void MakeDoorWord() {
  game.DoorWord = "";
  for (int pair = 0; pair < 3; ++pair) {
    game.DoorWord += NameLetters[1 + sys::Random(kConsonantCount)];
    game.DoorWord += NameLetters[kFirstVowel + sys::Random(kVowelCount)];
  }
}

// Yitshak shows the word with a capital initial; it is kept in capitals, as SAY compares it
// with the upper-cased command.
void SellAStory() {
  MakeDoorWord();
  std::string word = game.DoorWord.Str();
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  Print3L(msg::SellWordLead, word, msg::SellWordTail);
  for (char& c : word) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  game.DoorWord = word;
}

}  // namespace

void Buy() {
  bool money = world::Carried(kMoney), card = world::Carried(kCard);
  int room = game.CurrentRoom;
  if (!money && !card) {
    PrintLine(msg::BuyNothingToPayWith);
  } else {
    if (room == 15) BuyTheCucumber();
    if (TailorHere()) AskTheTailor();
    if (ElvesHere() && money) PrintLine(msg::BuyYitshakMoney);
    if (ElvesHere() && card) PrintLine(msg::BuyYitshakCard);
    if (room != 8 && room != 5 && room != 15) text::RefuseAction(msg::BuyStem);
    if (room == 8 && !TailorHere()) PrintLine(msg::GiveTailorAway);
  }
  play.Handled = 1;
}

void Sell() {
  bool inTheMarket = ElvesHere();
  if (inTheMarket && AlanHere()) SellAStory();
  if (!inTheMarket) PrintLine(msg::SellNobodyBuys);
  if (inTheMarket && game.AlanState == 0) PrintLine(msg::SellWithoutAlan);
  // Left behind by the magic word, Alan is still walking home.
  if (inTheMarket && game.AlanState == 3) PrintLine(msg::SellAlanLeftBehind);
  play.Handled = 1;
}

}  // namespace kob::handlers
