// GIVE, SHOW, OFFER and FEED: handing a carried object to whoever is in the room.
#include "handlers/give.h"

#include "core/state.h"
#include "handlers/cant_see.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "handlers/take_drop.h"
#include "kob/msg/give.h"
#include "kob/msg/objects.h"
#include "kob/names.h"
#include "parser/word_tests.h"
#include "text/printer.h"
#include "world/objects.h"
#include "world/puzzles.h"
#include "world/where.h"

namespace kob::handlers {
namespace {

using text::Print3L;
using text::PrintLine;
using text::PrintText;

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
  if (obj != object::Medicine) {
    PrintLine(msg::GiveZooWrongGift);
    return;
  }
  PrintText(msg::GiveZooCured);
  Print3L(msg::GiveZooRewardLead, play.ObjectName[object::Bluefish], msg::GiveZooRewardTail);
  game.PuzzleScore[puzzle::MedicineForGorilla] = 65;
  LeavesThePlayer(object::Medicine);
  game.WalrusWolfGone = 1;
  HandedToThePlayer(object::Bluefish);
}

// Room 8: once the lever has brought him home, the tailor swaps his aqualung for the card.
void GiveToTheTailor(int obj) {
  if (game.TailorState != 0) {
    PrintLine(msg::GiveTailorAway);
    return;
  }
  if (obj != object::Card) PrintLine(msg::GiveTailorWrongGift);
  // Before the lever he has nothing to sell, so a card is no use to him yet.
  if (obj == object::Card && game.TailorStage != kAqualungForSale) PrintLine(msg::GiveTailorNotYet);
  if (obj == object::Card && game.TailorStage == kAqualungForSale) {
    game.PuzzleScore[puzzle::CardForTailor] = 75;
    game.TailorStage = kCardDealDone;
    LeavesThePlayer(object::Card);
    HandedToThePlayer(object::Aqualung);
    Print3L(msg::GiveTailorDealLead, play.ObjectName[object::Aqualung], msg::GiveTailorDealTail);
    game.TailorState = kTailorGoneForGood;
  }
}

// Room 48: the pirate drops every gift on his heap, hands the body back, and runs off with
// the tape.
void GiveToThePirate(int obj) {
  if (obj == object::Body) {
    handlers::PirateReturnsBody();
    return;
  }
  PrintLine(msg::GivePirateDrops);
  game.ObjectHeld[obj] = kNotHeld;
  game.ObjectRoom[obj] = room::PiratesCellar;
  if (obj == object::Tape) {
    PrintLine(msg::GivePirateLeaves);
    game.ObjectRoom[object::Tape] = 0;
    game.PirateState = 1;
    game.PuzzleScore[puzzle::TapeForPirate] = 75;
  }
}

// Rooms 20 and 22 during a hold-up: the thief takes anything back to his rock and the next
// hold-up can come; the pig gives up a carrot, the ticket sends him south for good, and the
// body he will not have.
void PayTheThief(int obj) {
  PrintText(msg::GiveThiefTakes);
  game.ObjectHeld[obj] = kNotHeld;
  game.ObjectRoom[obj] = room::TopOfTheRock;
  game.ThiefState = 0;
  play.ThiefTimer = 0;
  if (obj == object::Pig) {
    game.ObjectRoom[object::Carrot] = room::TopOfTheRock;
    game.ObjectRoom[object::Pig] = 0;
    PrintText(msg::GiveThiefPig);
  }
  if (obj == object::Ticket) {
    game.ThiefState = 1;
    PrintText(msg::GiveThiefTicket);
    game.ObjectRoom[object::Ticket] = 0;
    game.PuzzleScore[puzzle::TicketForThief] = 40;
  }
  if (obj == object::Body) {
    Print3L(msg::GiveThiefBody1, msg::GiveThiefBody2, msg::GiveThiefBody3);
    game.ObjectHeld[object::Body] = kCarried;
    game.ObjectRoom[object::Body] = 0;
  }
  if (obj != object::Body) PrintLine(msg::GiveThiefLeaves);
}

// Room 21: four tests in this order, each on ErnieState as it stands at that test, so the
// telegram that sets it to 1 is not then taken for a wrong gift after it.
void GiveToErnie(int obj) {
  if (game.ErnieState == 1 && obj != object::Skates) PrintLine(msg::GiveErnieWaiting);
  if (game.ErnieState == 0 && obj == object::Telegram) {
    Print3L(msg::GiveErnieTelegramLead, msg::GiveErnieTelegramPiece, msg::GiveErnieTelegramTail);
    game.ErnieState = 1;
    LeavesThePlayer(object::Telegram);
    game.PuzzleScore[puzzle::TelegramForErnie] = 70;
  }
  if (game.ErnieState == 0 && obj != object::Telegram) {
    Print3L(msg::GiveErnieAsksLead, play.ObjectName[obj], msg::GiveErnieAsksClosing);
  }
  if (game.ErnieState == 1 && obj == object::Skates) {
    Print3L(msg::GiveErnieSkatesLead, msg::GiveErnieSkatesPiece, msg::GiveErnieSkatesTail);
    LeavesThePlayer(object::Skates);
    game.ErnieState = 2;
    game.PuzzleScore[puzzle::SkatesForErnie] = 75;
  }
}

// Room 5: Yitshak keeps anything but the body.
void GiveToYitshak(int obj) {
  if (obj == object::Body) {
    PrintLine(msg::GiveYitshakBody);
    return;
  }
  Print3L(msg::GiveYitshakLead, play.ObjectName[obj], msg::GiveYitshakClosing);
  LeavesThePlayer(obj);
}

bool HeldUp() {
  return (game.CurrentRoom == room::Promenade || game.CurrentRoom == room::Rocks) && ThiefHere();
}

// Each receiver in turn, in a fixed order; returns whether anybody took notice.
bool OfferTo(int obj) {
  bool taken = false;
  if (game.CurrentRoom == room::MolveraneZoo) {
    GiveAtTheZoo(obj);
    taken = true;
  }
  if (game.CurrentRoom == room::TailorsShop) {
    GiveToTheTailor(obj);
    taken = true;
  }
  if (PirateHere()) {
    GiveToThePirate(obj);
    taken = true;
  }
  if (game.CurrentRoom == room::TopOfTheRock && game.ThiefState == 0) {  // at home on his rock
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

// Those who may stand about where nobody takes gifts, and say so in their own words. The
// first two numbers are FindCharacter's for the person (0: named by words of their own);
// `special` and `specialReply` are the gift that gets a reply of its own from them.
struct Decliner {
  int number, otherNumber;
  bool (*here)();
  std::string_view reply;
  int special = 0;
  std::string_view specialReply = {};
};

bool ElvesGlimpsed() {
  for (int room : {1, 6, 11, 29})
    if (world::PlayerIn(room)) return true;
  return false;
}
bool GuardHere() {
  return GuardInRoom32Here() || GuardOnPatrolHere();
}

// In the order in which they speak up when the command names nobody: whoever the player is
// more likely holding it out to first, Alan, who is nearly always about, last.
constexpr Decliner kDecliners[] = {
    {chr::kGorilla, chr::kGrog, GorillaHere, msg::GiveGrogDeclines, object::Book,
     msg::GiveGrogBook},
    {chr::kPostman, 0, PostmanHere, msg::GivePostmanDeclines, object::Parcel,
     msg::GivePostmanParcel},
    {chr::kGuard, chr::kSecurity, GuardHere, msg::GiveGuardDeclines},
    {chr::kTroll, 0, TrollHere, msg::GiveTrollDeclines},
    {0, 0, BoxerHere, msg::GiveBoxerDeclines},
    {0, 0, SergeantHere, msg::GiveSergeantDeclines},
    {chr::kMavis, chr::kCows, MavisHere, msg::GiveMavisDeclines},
    {chr::kRats, 0, RatsHere, msg::GiveRatsDecline},
    {chr::kTermite, 0, TermiteHere, msg::GiveTermiteDeclines},
    {chr::kAlan, chr::kGribbley, AlanHere, msg::GiveAlanDeclines, object::Carnation,
     msg::GiveAlanCarnation},
};

void Decline(const Decliner& who, int obj) {
  PrintLine(obj == who.special ? who.specialReply : who.reply);
}

// Whom the command names among those who decline: the boxer and the sergeant by their own
// words, everybody else by FindCharacter's number.
bool Named(const Decliner& who, int character) {
  if (who.here == BoxerHere) return NamesTheBoxer(play.CommandLine.View());
  if (who.here == SergeantHere) return NamesTheSergeant(play.CommandLine.View());
  return character != 0 && (character == who.number || character == who.otherNumber);
}

bool IsPerson(int character) {
  return (character >= chr::kPostman && character <= chr::kTermite) || character == chr::kTroll;
}

// Nobody here takes the gift. The person the command names answers for himself, or is not
// here; with nobody named, the first who stands here says no; with nobody about at all,
// there are no takers. Reads the command, the room and the characters' state; changes
// nothing but HIM.
void NoTakers(int obj) {
  const int character = FindCharacter();
  for (const Decliner& who : kDecliners) {
    if (!Named(who, character)) continue;
    if (who.here()) return Decline(who, obj);
  }
  if (character == chr::kPostman && game.PostmanDead == 1 &&
      (world::WithPlayer(object::Body) || world::LiesHere(object::Body))) {
    PrintLine(msg::GiveLatePostman);
    return;
  }
  if (character == chr::kElf && ElvesGlimpsed()) {
    PrintLine(msg::GiveElvesGlimpsed);
    return;
  }
  if (IsPerson(character)) {
    PrintCantSee(play.CharacterName.View());
    return;
  }
  for (const Decliner& who : kDecliners)
    if (who.here()) return Decline(who, obj);
  PrintLine(msg::GiveNobodyHere);
}

}  // namespace

void Give() {
  const bool hadBasket = world::WithPlayer(object::Basket);
  int obj = parser::FindCarriedNoun();
  play.ItObject = static_cast<Byte>(obj);
  if (obj == 0) {
    PrintLine(msg::NotCarryingThat);
  } else if (!OfferTo(obj)) {
    NoTakers(obj);
  }
  NoteTheBasketGone(hadBasket);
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
