// Taking and dropping single objects, and everything at once.
#include "world/take_drop.h"

#include "kob/messages.h"
#include "kob/world_text.h"
#include "parser/word_tests.h"
#include "text/printer.h"
#include "world/describe.h"
#include "world/map.h"
#include "world/objects.h"
#include "world/state.h"

namespace kob::world {
namespace {

using parser::CommandContains;
using text::Print2;
using text::Print3L;
using text::PrintLine;

constexpr int kCarryLimit = 7;             // objects held without the basket
constexpr int kCarryLimitWithBasket = 11;  // and with it

// What GetObject is left with instead of an object to take.
constexpr int kTooMuch = -1, kPirateInTheWay = -2, kThiefInTheWay = -3, kNoneTaken = -5;

// Object 14 counts only when carried in hand, not worn, and `held` counts worn things too. So 7
// held without 14 in hand is too many, while 10 held with 14 in hand is not; 11 is always too
// many.
bool CarryLimitReached(int held) {
  return held >= kCarryLimitWithBasket || (held >= kCarryLimit && game.ObjectHeld[14] != kCarried);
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

// Room 0 while held keeps LiesHere false for every room. Scores are assigned, not added, so taking
// 26 or 28 again earns nothing more.
void TakeIntoHands(int object) {
  game.ObjectHeld[object] = kCarried;
  game.ObjectRoom[object] = 0;
  if (object == 26) game.PuzzleScore[10] = 55;
  if (object == 28) game.PuzzleScore[12] = 25;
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

}  // namespace

// The refusals set `take` in order, so a later one wins: carry limit, then pirate, then thief.
// Only when none applies is the command's noun looked up. Negative values skip every `take > 0`
// branch below and reach only their own message.
void GetObject() {
  int take = 0;
  int held = 0;
  if (IsDark()) {
    PrintLine(msg::TooDarkToTake);
  } else {
    held = CountHeld();
    if (CarryLimitReached(held)) take = kTooMuch;
    if (game.CurrentRoom == 48 && game.PirateState == 0) take = kPirateInTheWay;
    if (game.CurrentRoom == 50 && game.ThiefState == 0) take = kThiefInTheWay;
    if (take == 0) take = NamedForGet();
    if (take == 0 && CommandContains("BOTTL"))
      take = ChooseBottle(LiesHere(22), LiesHere(26), msg::WhichBottle, msg::NoBottleHere);
    // This is worked out before TakeIntoHands moves the carrot to room 0, after which LiesHere(35)
    // would be false.
    bool carrotOnTheRocks = take == 35 && LiesHere(35) && game.CurrentRoom == 50;

    if (take > 0 && WithPlayer(take)) {
      Print3L(msg::AlreadyCarriedOpen, worldtext::ObjectNoun[take], msg::AlreadyCarriedClose);
    } else if (take > 0 && LiesHere(take) && game.ObjectHeld[take] == kNotHeld) {
      if (take == 18)
        PrintLine(msg::TakeWatch);
      else
        Print3L(msg::TakenOpen, worldtext::ObjectNoun[take], msg::TakenClose);
    }
    if (take == 42 && game.CurrentRoom == 26 && game.ObjectRoom[42] != 26 &&
        game.ObjectHeld[42] != kCarried) {
      PrintLine(msg::Room26BookOutOfReach);
      take = kNoneTaken;
    }
    if (take == 5 && game.CurrentRoom == 15 && game.ObjectRoom[5] != 15 &&
        game.ObjectHeld[5] != kCarried) {
      PrintLine(msg::CucumberMustBeBought);
    } else if (take > 0) {
      play.ItObject = static_cast<Byte>(take);
      Byte heldState = game.ObjectHeld[take];
      // Carried or worn things were answered above. This catches only a named thing that is
      // elsewhere, lying loose or buried.
      if (!LiesHere(take) && (heldState == kNotHeld || heldState == kBuried))
        Print3L(msg::NotHereOpen, play.ObjectName[take], msg::NotHereClose);
      // The object is taken only if it lies here loose. A buried object in this room gets no
      // message and stays put.
      if (LiesHere(take) && heldState == kNotHeld) TakeIntoHands(take);
    }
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
    if (carrotOnTheRocks) PrintLine(msg::Room50Wave);
  }
  play.Handled = 1;
}

// Only FindCarriedNoun's result becomes "it"; the costume, postman and bottle overrides below do
// not.
void DropObject() {
  int drop = parser::FindCarriedNoun();
  if (drop > 0) play.ItObject = static_cast<Byte>(drop);
  if (CommandContains("COSTUME") && WithPlayer(20)) drop = 20;
  if (CommandContains("POST") && game.PostmanDead == 1 && game.ObjectHeld[25] == kCarried)
    drop = 25;
  if (drop == 0 && CommandContains("BOTTLE"))
    drop = ChooseBottle(game.ObjectHeld[22] == kCarried, game.ObjectHeld[26] == kCarried,
                        msg::WhichBottle, msg::NoBottleCarried);
  if (drop > 0) {
    Print3L(msg::DroppedOpen, worldtext::ObjectNoun[drop], msg::DroppedClose);
    game.ObjectHeld[drop] = kNotHeld;
    game.ObjectRoom[drop] = game.CurrentRoom;
    // In room 33 a dropped thing falls to room 32. In room 50 everything but 21, 22 and 33 is
    // washed to room 20; those three are dealt with by their own rules below.
    if (game.CurrentRoom == 33) FallToRoom32(drop);
    if (game.CurrentRoom == 50 && drop != 21 && drop != 22 && drop != 33) {
      Print3L(msg::Room50WashedAwayOpen, worldtext::ObjectNoun[drop], msg::Room50WashedAwayClose);
      game.ObjectRoom[drop] = 20;
    }
  }
  // The player is carried to room 46 by setting CurrentRoom directly, without MoveToRoom, so the
  // room is not described here.
  if (drop == 24 && game.CurrentRoom == 44) {
    game.PuzzleScore[9] = 75;
    Print3L(msg::BuzzardsOpen, worldtext::ObjectNoun[24], msg::BuzzardsClose);
    game.ObjectRoom[24] = 46;
    game.CurrentRoom = 46;
  }
  // The exit check makes this fire only while the east way of room 30 is still shut.
  if (drop == 32 && game.CurrentRoom == 30 && game.ExitEast[30] == 0) {
    game.PuzzleScore[21] = 100;
    Print3L(msg::RatsLeaveOpen, worldtext::ObjectNoun[32], msg::RatsLeaveClose);
    game.ExitEast[30] = 32;
  }
  // The milk never stays where it is dropped.
  if (drop == 22) {
    PrintLine(msg::MilkSpilt);
    game.ObjectRoom[22] = 0;
    if (game.CurrentRoom == 29) {
      game.PuzzleScore[5] = 50;
      PrintLine(msg::BoxerSlipsOnMilk);
      game.ObjectRoom[15] = 29;
      game.BoxerState = 1;
      DescribeRoom();
    }
  }
  if (drop == 33) {
    Print2(msg::TapeUnwindsOpen, msg::TapeUnwindsClose);
    game.ObjectRoom[33] = 0;
    if (game.CurrentRoom == 48 && game.PirateState == 0) text::PrintText(msg::PirateMissesTape);
    text::EmptyLine();
  }
  // In room 33 the bomb has already fallen and blown the safe, so only a drop elsewhere ends the
  // game.
  if (drop == 21 && game.CurrentRoom != 33) {
    PrintLine("BOOM!");
    play.GameOver = true;
  }
  if (drop > 0 && game.CurrentRoom == 48 && game.PirateState == 0) {
    if (drop == 25) {
      PirateReturnsBody();
    } else if (play.EventsArmed) {
      PrintLine(msg::PirateThanks);
      play.EventsArmed = false;
    }
  }
  if (drop == 0) PrintLine(msg::NotCarryingThat);
  play.Handled = 1;
}

// Each object's noun word is put in CommandLine, so GetObject and DropObject parse it as if typed.
// CarryLimitHit is cleared first, so the loop stops only on this run's limit or on game over. The
// fake command and verb are cleared afterwards.
void TakeDropAll(bool get) {
  bool any = false;
  if (get && IsDark()) {
    PrintLine(msg::TooDarkToTake);
  } else {
    play.CarryLimitHit = 0;
    for (int object = 1; object <= kObjectCount; ++object) {
      play.CommandLine = NounTable[object];
      if (get && LiesHere(object)) {
        any = true;
        GetObject();
      }
      if (!get && WithPlayer(object)) {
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

// The postman's body goes back into the player's hands, not into the room.
void PirateReturnsBody() {
  PrintLine(msg::PirateReturnsBody);
  game.ObjectRoom[25] = 0;
  game.ObjectHeld[25] = kCarried;
}

}  // namespace kob::world
