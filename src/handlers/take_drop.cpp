// Taking and dropping single objects, and everything at once.
#include "handlers/take_drop.h"

#include "core/state.h"
#include "kob/msg/objects.h"
#include "kob/world_text.h"
#include "parser/word_tests.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"
#include "world/where.h"

namespace kob::handlers {
namespace {

using parser::CommandContains;
using text::Print2;
using text::Print3L;
using text::PrintLine;

constexpr int kCarryLimit = 7;             // objects held without the basket
constexpr int kCarryLimitWithBasket = 11;  // and with it

// What GetObject is left with instead of an object to take.
constexpr int kTooMuch = -1, kPirateInTheWay = -2, kThiefInTheWay = -3, kNoneTaken = -5;

bool CarryLimitReached(int held) {
  return held >= kCarryLimitWithBasket || (held >= kCarryLimit && !world::Carried(14));
}

// The object GET names: the highest-numbered noun word, the costume, the dead postman.
int NamedForGet() {
  int named = 0;
  for (int object = 1; object <= kObjectCount; ++object)
    if (CommandContains(NounTable[object])) named = object;
  if (CommandContains("COSTUM")) named = 20;
  if (CommandContains("POST") && game.PostmanDead == 1) named = 25;
  return named;
}

// Which of the two bottles, the milk (22) and the medicine (26), a command means.
int ChooseBottle(bool milk, bool medicine, std::string_view which, std::string_view none) {
  if (milk && !medicine) return 22;
  if (medicine && !milk) return 26;
  PrintLine(milk ? which : none);
  return kNoneTaken;
}

// What stands between the player and any taking, the later test winning: full arms, the
// pirate of room 48, the thief of room 50. 0 when nothing does.
int ObstacleToTaking() {
  int obstacle = 0;
  if (CarryLimitReached(world::CountHeld())) obstacle = kTooMuch;
  if (game.CurrentRoom == 48 && game.PirateState == 0) obstacle = kPirateInTheWay;
  if (game.CurrentRoom == 50 && game.ThiefState == 0) obstacle = kThiefInTheWay;
  return obstacle;
}

// The reply to an object that is already with the player or lies here to be taken.
void AnswerTaking(int take) {
  if (take <= 0) return;
  if (world::WithPlayer(take)) {
    Print3L(msg::AlreadyCarriedOpen, worldtext::ObjectNoun[take], msg::AlreadyCarriedClose);
  } else if (world::LiesHere(take) && game.ObjectHeld[take] == kNotHeld) {
    if (take == 18) {
      PrintLine(msg::TakeWatch);
    } else {
      Print3L(msg::TakenOpen, worldtext::ObjectNoun[take], msg::TakenClose);
    }
  }
}

// Room 26 has a book of its own, bolted to the wall; the library book is another matter.
bool BookOutOfReach(int take) {
  return take == 42 && game.CurrentRoom == 26 && game.ObjectRoom[42] != 26 && !world::Carried(42);
}

// The cucumbers on display in room 15 are for sale; one that has been paid for can be taken.
bool CucumberForSale(int take) {
  return take == 5 && game.CurrentRoom == 15 && game.ObjectRoom[5] != 15 && !world::Carried(5);
}

// The named object becomes IT; it is taken if it lies here, or reported missing.
void Take(int take) {
  play.ItObject = static_cast<Byte>(take);
  Byte held = game.ObjectHeld[take];
  if (!world::LiesHere(take) && (held == kNotHeld || held == kBuried))
    Print3L(msg::NotHereOpen, play.ObjectName[take], msg::NotHereClose);
  if (!world::LiesHere(take) || held != kNotHeld) return;
  game.ObjectHeld[take] = kCarried;
  game.ObjectRoom[take] = 0;
  if (take == 26) game.PuzzleScore[10] = 55;
  if (take == 28) game.PuzzleScore[12] = 25;
}

// The refusals: nothing by that name, full arms, the pirate (once a turn), the thief.
void AnswerRefusal(int take) {
  if (take == 0) PrintLine(msg::CannotGetThat);
  if (take == kTooMuch) {
    PrintLine(msg::CannotCarryMore);
    play.CarryLimitHit = 1;
  }
  if (take == kPirateInTheWay && play.EventsArmed) {
    PrintLine(msg::PiratePushesBack);
    play.EventsArmed = false;  // his push-back comes at most once a turn
  }
  if (take == kThiefInTheWay) PrintLine(msg::ThiefWarnsOff);
}

// The object DROP names among the player's things: the highest-numbered noun word, the
// costume, the dead postman, or the one bottle carried.
int ChooseForDrop() {
  int drop = parser::FindCarriedNoun();
  if (drop > 0) play.ItObject = static_cast<Byte>(drop);
  if (CommandContains("COSTUME") && world::WithPlayer(20)) drop = 20;
  if (CommandContains("POST") && game.PostmanDead == 1 && world::Carried(25)) drop = 25;
  if (drop == 0 && CommandContains("BOTTLE"))
    drop = ChooseBottle(world::Carried(22), world::Carried(26), msg::WhichBottle, msg::NoBottleCarried);
  return drop;
}

// The bomb lands in room 32 and blows the safe open; anything else just lands there.
void FallToRoom32(int object) {
  PrintLine("Wheee..");
  game.ObjectRoom[object] = 32;
  if (object != 21) return;
  PrintLine(msg::BombBlowsSafe);
  game.ObjectRoom[21] = 0;
  game.ObjectRoom[13] = 51;
  game.PuzzleScore[23] = 100;
  static_assert(msg::SafeBlownOpen.size() <= decltype(game.SafeText)::kCapacity,
                "the safe's text fits");
  game.SafeText = msg::SafeBlownOpen;
}

// The object leaves the player's hands for the floor; the stairwell's slope and the waves
// on the thief's rock carry it on from there.
void LetGo(int drop) {
  Print3L(msg::DroppedOpen, worldtext::ObjectNoun[drop], msg::DroppedClose);
  game.ObjectHeld[drop] = kNotHeld;
  game.ObjectRoom[drop] = game.CurrentRoom;
  if (game.CurrentRoom == 33) FallToRoom32(drop);
  if (game.CurrentRoom == 50 && drop != 21 && drop != 22 && drop != 33) {
    Print3L(msg::Room50WashedAwayOpen, worldtext::ObjectNoun[drop], msg::Room50WashedAwayClose);
    game.ObjectRoom[drop] = 20;
  }
}

// The gristle at the foot of the glacier: the buzzards carry the player up to their nest,
// where no description follows.
void BuzzardsCarryThePlayerOff() {
  game.PuzzleScore[9] = 75;
  Print3L(msg::BuzzardsOpen, worldtext::ObjectNoun[24], msg::BuzzardsClose);
  game.ObjectRoom[24] = 46;
  game.CurrentRoom = 46;
}

// The cheese on the lake shore: the rats follow the smell and the way east is free.
void RatsFollowTheCheese() {
  game.PuzzleScore[21] = 100;
  Print3L(msg::RatsLeaveOpen, worldtext::ObjectNoun[32], msg::RatsLeaveClose);
  game.ExitEast[30] = 32;
}

// The milk bottle breaks; in the ring the boxer skids out and leaves his gloves.
void SpillTheMilk() {
  PrintLine(msg::MilkSpilt);
  game.ObjectRoom[22] = 0;
  if (game.CurrentRoom != 29) return;
  game.PuzzleScore[5] = 50;
  PrintLine(msg::BoxerSlipsOnMilk);
  game.ObjectRoom[15] = 29;
  game.BoxerState = 1;
  story::DescribeRoom();
}

// A dropped tape is lost for good, to the pirate's sorrow if he sees it.
void UnwindTheTape() {
  Print2(msg::TapeUnwindsOpen, msg::TapeUnwindsClose);
  game.ObjectRoom[33] = 0;
  if (game.CurrentRoom == 48 && game.PirateState == 0) text::PrintText(msg::PirateMissesTape);
  text::EmptyLine();
}

// The pirate of room 48 hands the body back and thanks the player, once a turn, for the rest.
void PirateTakesNotice(int drop) {
  if (drop == 25) {
    PirateReturnsBody();
  } else if (play.EventsArmed) {
    PrintLine(msg::PirateThanks);
    play.EventsArmed = false;
  }
}

}  // namespace

void GetObject() {
  if (world::IsDark()) {
    PrintLine(msg::TooDarkToTake);
    play.Handled = 1;
    return;
  }
  int take = ObstacleToTaking();
  if (take == 0) take = NamedForGet();
  if (take == 0 && CommandContains("BOTTL"))
    take = ChooseBottle(world::LiesHere(22), world::LiesHere(26), msg::WhichBottle, msg::NoBottleHere);
  bool carrotOnTheRocks = take == 35 && world::LiesHere(35) && game.CurrentRoom == 50;
  AnswerTaking(take);
  if (BookOutOfReach(take)) {
    PrintLine(msg::Room26BookOutOfReach);
    take = kNoneTaken;
  }
  if (CucumberForSale(take)) {
    PrintLine(msg::CucumberMustBeBought);
  } else if (take > 0) {
    Take(take);
  }
  AnswerRefusal(take);
  if (carrotOnTheRocks) PrintLine(msg::Room50Wave);  // after the reply that took it
  play.Handled = 1;
}

void DropObject() {
  int drop = ChooseForDrop();
  if (drop > 0) LetGo(drop);
  if (drop == 24 && game.CurrentRoom == 44) BuzzardsCarryThePlayerOff();
  if (drop == 32 && game.CurrentRoom == 30 && game.ExitEast[30] == 0) RatsFollowTheCheese();
  if (drop == 22) SpillTheMilk();
  if (drop == 33) UnwindTheTape();
  if (drop == 21 && game.CurrentRoom != 33) {
    PrintLine("BOOM!");
    play.GameOver = true;
  }
  if (drop > 0 && game.CurrentRoom == 48 && game.PirateState == 0) PirateTakesNotice(drop);
  if (drop == 0) PrintLine(msg::NotCarryingThat);
  play.Handled = 1;
}

void TakeDropAll(bool get) {
  bool any = false;
  if (get && world::IsDark()) {
    PrintLine(msg::TooDarkToTake);
  } else {
    play.CarryLimitHit = 0;
    for (int object = 1; object <= kObjectCount; ++object) {
      play.CommandLine = NounTable[object];
      if (get && world::LiesHere(object)) {
        any = true;
        GetObject();
      }
      if (!get && world::WithPlayer(object)) {
        any = true;
        DropObject();
      }
      if (play.CarryLimitHit != 0 || play.GameOver) break;
    }
    if (!any && get) text::RefuseAction("tak");
    if (!any && !get) PrintLine(msg::CarryingNothingToDrop);
  }
  play.CommandLine.Clear();
  play.VerbKey.Clear();
  play.Handled = 1;
}

void PirateReturnsBody() {
  PrintLine(msg::PirateReturnsBody);
  game.ObjectRoom[25] = 0;
  game.ObjectHeld[25] = kCarried;
}

}  // namespace kob::handlers
