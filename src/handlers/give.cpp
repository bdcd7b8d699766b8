// GIVE, SHOW, OFFER and FEED: handing a carried object to whoever is in the room.
#include "handlers/give.h"

#include "core/state.h"
#include "handlers/presence.h"
#include "handlers/take_drop.h"
#include "kob/msg/give.h"
#include "kob/msg/objects.h"
#include "parser/word_tests.h"
#include "text/printer.h"

namespace kob::handlers {
namespace {

using text::Print3L;
using text::PrintLine;
using text::PrintText;

constexpr int kBluefish = 3, kCard = 8, kTelegram = 16, kAqualung = 19, kBody = 25, kMedicine = 26,
              kSkates = 27, kTape = 33, kCarrot = 35, kTicket = 38, kPig = 39;

// The tailor's stage once the lever has brought him back with his aqualung to sell.
constexpr Byte kAqualungForSale = 254, kCardDealDone = 253, kTailorGoneForGood = 255;

void LeavesThePlayer(int obj) {
  game.ObjectHeld[obj] = kNotHeld;
  game.ObjectRoom[obj] = 0;
}

// A reward is with the player from now on and so in no room, wherever a restored game had it
// lying.
void HandedToThePlayer(int obj) {
  game.ObjectHeld[obj] = kCarried;
  game.ObjectRoom[obj] = 0;
}

// Room 7: the gripe water cures the walrus and the wolf, who pay with a bluefish and go.
void GiveAtTheZoo(int obj) {
  if (game.WalrusWolfGone == 1) PrintLine(msg::GiveZooGone);
  if (game.WalrusWolfGone != 0) return;
  if (obj != kMedicine) {
    PrintLine(msg::GiveZooWrongGift);
    return;
  }
  PrintText(msg::GiveZooCured);
  Print3L(msg::GiveZooRewardLead, play.ObjectName[kBluefish], msg::GiveZooRewardTail);
  game.PuzzleScore[11] = 65;
  LeavesThePlayer(kMedicine);
  game.WalrusWolfGone = 1;
  HandedToThePlayer(kBluefish);
}

// Room 8: once the lever has brought him home, the tailor swaps his aqualung for the card.
void GiveToTheTailor(int obj) {
  if (game.TailorState != 0) {
    PrintLine(msg::GiveTailorAway);
    return;
  }
  if (obj != kCard) PrintLine(msg::GiveTailorWrongGift);
  // Before the lever he has nothing to sell, so a card is no use to him yet.
  if (obj == kCard && game.TailorStage != kAqualungForSale) PrintLine(msg::GiveTailorNotYet);
  if (obj == kCard && game.TailorStage == kAqualungForSale) {
    game.PuzzleScore[34] = 75;
    game.TailorStage = kCardDealDone;
    LeavesThePlayer(kCard);
    HandedToThePlayer(kAqualung);
    Print3L(msg::GiveTailorDealLead, play.ObjectName[kAqualung], msg::GiveTailorDealTail);
    game.TailorState = kTailorGoneForGood;
  }
}

// Room 48: the pirate drops every gift on his heap, hands the body back, and runs off with
// the tape.
void GiveToThePirate(int obj) {
  if (obj == kBody) {
    handlers::PirateReturnsBody();
    return;
  }
  PrintLine(msg::GivePirateDrops);
  game.ObjectHeld[obj] = kNotHeld;
  game.ObjectRoom[obj] = 48;
  if (obj == kTape) {
    PrintLine(msg::GivePirateLeaves);
    game.ObjectRoom[kTape] = 0;
    game.PirateState = 1;
    game.PuzzleScore[29] = 75;
  }
}

// Rooms 20 and 22 during a hold-up: the thief takes anything back to his rock and the next
// hold-up can come; the pig gives up a carrot, the ticket sends him south for good, and the
// body he will not have.
void PayTheThief(int obj) {
  PrintText(msg::GiveThiefTakes);
  game.ObjectHeld[obj] = kNotHeld;
  game.ObjectRoom[obj] = 50;
  game.ThiefState = 0;
  play.ThiefTimer = 0;
  if (obj == kPig) {
    game.ObjectRoom[kCarrot] = 50;
    game.ObjectRoom[kPig] = 0;
    PrintText(msg::GiveThiefPig);
  }
  if (obj == kTicket) {
    game.ThiefState = 1;
    PrintText(msg::GiveThiefTicket);
    game.ObjectRoom[kTicket] = 0;
    game.PuzzleScore[39] = 40;
  }
  if (obj == kBody) {
    Print3L(msg::GiveThiefBody1, msg::GiveThiefBody2, msg::GiveThiefBody3);
    game.ObjectHeld[kBody] = kCarried;
    game.ObjectRoom[kBody] = 0;
  }
  if (obj != kBody) PrintLine(msg::GiveThiefLeaves);
}

// Room 21: four tests in this order, each on ErnieState as it stands at that test, so the
// telegram that sets it to 1 is not then taken for a wrong gift after it.
void GiveToErnie(int obj) {
  if (game.ErnieState == 1 && obj != kSkates) PrintLine(msg::GiveErnieWaiting);
  if (game.ErnieState == 0 && obj == kTelegram) {
    Print3L(msg::GiveErnieTelegramLead, msg::GiveErnieTelegramPiece, msg::GiveErnieTelegramTail);
    game.ErnieState = 1;
    LeavesThePlayer(kTelegram);
    game.PuzzleScore[31] = 70;
  }
  if (game.ErnieState == 0 && obj != kTelegram) {
    Print3L(msg::GiveErnieAsksLead, play.ObjectName[obj], msg::GiveErnieAsksClosing);
  }
  if (game.ErnieState == 1 && obj == kSkates) {
    Print3L(msg::GiveErnieSkatesLead, msg::GiveErnieSkatesPiece, msg::GiveErnieSkatesTail);
    LeavesThePlayer(kSkates);
    game.ErnieState = 2;
    game.PuzzleScore[32] = 75;
  }
}

// Room 5: Yitshak keeps anything but the body.
void GiveToYitshak(int obj) {
  if (obj == kBody) {
    PrintLine(msg::GiveYitshakBody);
    return;
  }
  Print3L(msg::GiveYitshakLead, play.ObjectName[obj], msg::GiveYitshakClosing);
  LeavesThePlayer(obj);
}

bool HeldUp() {
  return (game.CurrentRoom == 20 || game.CurrentRoom == 22) && ThiefHere();
}

// Each receiver in turn, in a fixed order; returns whether anybody took notice.
bool OfferTo(int obj) {
  bool taken = false;
  if (game.CurrentRoom == 7) {
    GiveAtTheZoo(obj);
    taken = true;
  }
  if (game.CurrentRoom == 8) {
    GiveToTheTailor(obj);
    taken = true;
  }
  if (PirateHere()) {
    GiveToThePirate(obj);
    taken = true;
  }
  if (game.CurrentRoom == 50 && game.ThiefState == 0) {  // at home on his rock
    PrintLine(msg::GiveThiefOnHisRock);
    taken = true;
  }
  if (HeldUp()) {
    PayTheThief(obj);
    taken = true;
  }
  if (ErnieHere()) {
    GiveToErnie(obj);
    taken = true;
  }
  if (ElvesHere()) {
    GiveToYitshak(obj);
    taken = true;
  }
  return taken;
}

}  // namespace

void Give() {
  int obj = parser::FindCarriedNoun();
  play.ItObject = static_cast<Byte>(obj);
  if (obj == 0) {
    PrintLine(msg::NotCarryingThat);
  } else if (!OfferTo(obj)) {
    PrintLine(msg::GiveNobodyHere);
  }
  play.Handled = 1;
}

void Feed() {
  if (WalrusAndWolfHere()) {
    Give();
  } else {
    text::RefuseAction(msg::FeedStem);
    play.Handled = 1;
  }
}

}  // namespace kob::handlers
