// Taking and dropping single objects, and everything at once.
#include "handlers/take_drop.h"

#include "core/state.h"
#include "kob/msg/objects.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "parser/word_tests.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"
#include "world/puzzles.h"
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
  return held >= kCarryLimitWithBasket || (held >= kCarryLimit && !world::Carried(object::Basket));
}

// The object GET names: the highest-numbered noun word, the costume, the dead postman.
int NamedForGet() {
  int named = 0;
  for (int object = 1; object <= kObjectCount; ++object)
    if (CommandContains(NounTable[object])) named = object;
  if (CommandContains("COSTUM")) named = object::Uniform;
  if (CommandContains("POST") && game.PostmanDead == 1) named = object::Body;
  return named;
}

// Which of the two bottles, the milk (22) and the medicine (26), a command means.
int ChooseBottle(bool milk, bool medicine, std::string_view which, std::string_view none) {
  if (milk && !medicine) return 22;
  if (medicine && !milk) return 26;
  PrintLine(milk ? which : none);
  return kNoneTaken;
}

// Whether the command names something lying here to be taken: only that can be refused for
// full arms. A thing that is not here, or is in hand already, gets the reply it would get
// with empty arms.
bool SomethingHereToTake() {
  int named = NamedForGet();
  if (named > 0) return world::LiesHere(named) && game.ObjectHeld[named] == kNotHeld;
  return CommandContains("BOTTL") &&
         (world::LiesHere(object::Milk) || world::LiesHere(object::Medicine));
}

// What stands between the player and any taking, the later test winning: full arms, the
// pirate of room 48, the thief of room 50. 0 when nothing does.
int ObstacleToTaking() {
  int obstacle = 0;
  if (CarryLimitReached(world::CountHeld()) && SomethingHereToTake()) obstacle = kTooMuch;
  if (game.CurrentRoom == room::PiratesCellar && game.PirateState == 0) obstacle = kPirateInTheWay;
  if (game.CurrentRoom == room::TopOfTheRock && game.ThiefState == 0) obstacle = kThiefInTheWay;
  return obstacle;
}

// The reply to an object that is already with the player or lies here to be taken.
void AnswerTaking(int take) {
  if (take <= 0) return;
  if (world::WithPlayer(take)) {
    Print3L(msg::AlreadyCarriedOpen, worldtext::ObjectNoun[take], msg::AlreadyCarriedClose);
  } else if (world::LiesHere(take) && game.ObjectHeld[take] == kNotHeld) {
    if (take == object::Watch) {
      PrintLine(msg::TakeWatch);
    } else {
      Print3L(msg::TakenOpen, worldtext::ObjectNoun[take], msg::TakenClose);
    }
  }
}

// Room 26 has a book of its own, bolted to the wall; the library book is another matter.
bool BookOutOfReach(int take) {
  return take == object::Book && game.CurrentRoom == room::BlueCave &&
         game.ObjectRoom[object::Book] != room::BlueCave && !world::Carried(object::Book);
}

// The cucumbers on display in room 15 are for sale; one that has been paid for can be taken.
bool CucumberForSale(int take) {
  return take == object::Cucumber && game.CurrentRoom == room::Greengrocers &&
         game.ObjectRoom[object::Cucumber] != room::Greengrocers &&
         !world::Carried(object::Cucumber);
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
  if (take == object::Medicine) game.PuzzleScore[puzzle::TakeMedicine] = 55;
  if (take == object::Boots) game.PuzzleScore[puzzle::TakeBoots] = 25;
}

// The refusals: nothing by that name, full arms, the pirate (once a turn), the thief.
void AnswerRefusal(int take) {
  if (take == 0) PrintLine(msg::CannotGetThat);
  if (take == kTooMuch) {
    PrintLine(world::Carried(object::Basket) ? msg::CannotCarryMoreWithBasket
                                             : msg::CannotCarryMore);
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
  if (CommandContains("COSTUME") && world::WithPlayer(object::Uniform)) drop = 20;
  if (CommandContains("POST") && game.PostmanDead == 1 && world::Carried(object::Body)) drop = 25;
  if (drop == 0 && CommandContains("BOTTLE"))
    drop = ChooseBottle(world::Carried(object::Milk), world::Carried(object::Medicine),
                        msg::WhichBottle, msg::NoBottleCarried);
  return drop;
}

// The bomb lands in room 32 and blows the safe open; anything else just lands there.
void FallToRoom32(int object) {
  PrintLine("Wheee..");
  game.ObjectRoom[object] = room::Guardroom;
  if (object != object::Bomb) return;
  PrintLine(msg::BombBlowsSafe);
  game.ObjectRoom[object::Bomb] = 0;
  game.ObjectRoom[object::Mirror] = 51;
  game.PuzzleScore[puzzle::BombDownSlide] = 100;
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
  if (game.CurrentRoom == room::PaintedStairwell) FallToRoom32(drop);
  if (game.CurrentRoom == room::TopOfTheRock && drop != object::Bomb && drop != object::Milk &&
      drop != object::Tape) {
    Print3L(msg::Room50WashedAwayOpen, worldtext::ObjectNoun[drop], msg::Room50WashedAwayClose);
    game.ObjectRoom[drop] = room::Promenade;
  }
}

// The gristle at the foot of the glacier: the buzzards carry the player up to their nest,
// where no description follows.
void BuzzardsCarryThePlayerOff() {
  game.PuzzleScore[puzzle::GristleForBuzzards] = 75;
  Print3L(msg::BuzzardsOpen, worldtext::ObjectNoun[object::Gristle], msg::BuzzardsClose);
  game.ObjectRoom[object::Gristle] = room::BuzzardsNest;
  game.CurrentRoom = room::BuzzardsNest;
}

// The cheese on the lake shore: the rats follow the smell and the way east is free.
void RatsFollowTheCheese() {
  game.PuzzleScore[puzzle::CheeseOnShore] = 100;
  Print3L(msg::RatsLeaveOpen, worldtext::ObjectNoun[object::Cheese], msg::RatsLeaveClose);
  game.ExitEast[room::LakeShore] = room::Guardroom;
}

// The milk bottle breaks; in the ring the boxer skids out and leaves his gloves.
void SpillTheMilk() {
  PrintLine(msg::MilkSpilt);
  game.ObjectRoom[object::Milk] = 0;
  if (game.CurrentRoom != room::BoxingRing) return;
  game.PuzzleScore[puzzle::MilkForBoxer] = 50;
  PrintLine(msg::BoxerSlipsOnMilk);
  game.ObjectRoom[object::Gloves] = room::BoxingRing;
  game.BoxerState = 1;
  story::DescribeRoom();
}

// A dropped tape is lost for good, to the pirate's sorrow if he sees it.
void UnwindTheTape() {
  Print2(msg::TapeUnwindsOpen, msg::TapeUnwindsClose);
  game.ObjectRoom[object::Tape] = 0;
  if (game.CurrentRoom == room::PiratesCellar && game.PirateState == 0)
    text::PrintText(msg::PirateMissesTape);
  text::EmptyLine();
}

// The pirate of room 48 hands the body back and thanks the player, once a turn, for the rest.
void PirateTakesNotice(int drop) {
  if (drop == object::Body) {
    PirateReturnsBody();
  } else if (play.EventsArmed) {
    PrintLine(msg::PirateThanks);
    play.EventsArmed = false;
  }
}

}  // namespace

void NoteTheBasketGone(bool hadBasket) {
  if (hadBasket && !world::WithPlayer(object::Basket) && world::CountHeld() >= kCarryLimit)
    PrintLine(msg::BasketGoneLimit);
}

void GetObject() {
  if (world::IsDark()) {
    PrintLine(msg::TooDarkToTake);
    play.Handled = 1;
    return;
  }
  int take = ObstacleToTaking();
  if (take == 0) take = NamedForGet();
  if (take == 0 && CommandContains("BOTTL"))
    take = ChooseBottle(world::LiesHere(object::Milk), world::LiesHere(object::Medicine),
                        msg::WhichBottle, msg::NoBottleHere);
  bool carrotOnTheRocks = take == object::Carrot && world::LiesHere(object::Carrot) &&
                          game.CurrentRoom == room::TopOfTheRock;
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
  const bool hadBasket = world::WithPlayer(object::Basket);
  int drop = ChooseForDrop();
  if (drop > 0) LetGo(drop);
  if (drop == object::Gristle && game.CurrentRoom == room::FootOfGlacier)
    BuzzardsCarryThePlayerOff();
  if (drop == object::Cheese && game.CurrentRoom == room::LakeShore &&
      game.ExitEast[room::LakeShore] == 0)
    RatsFollowTheCheese();
  if (drop == object::Milk) SpillTheMilk();
  if (drop == object::Tape) UnwindTheTape();
  if (drop == object::Bomb && game.CurrentRoom != room::PaintedStairwell) {
    PrintLine("BOOM!");
    play.GameOver = true;
  }
  if (drop > 0 && game.CurrentRoom == room::PiratesCellar && game.PirateState == 0)
    PirateTakesNotice(drop);
  if (drop == 0) PrintLine(msg::NotCarryingThat);
  NoteTheBasketGone(hadBasket);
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
  game.ObjectRoom[object::Body] = 0;
  game.ObjectHeld[object::Body] = kCarried;
}

}  // namespace kob::handlers
