// Grog the gorilla's walk from room 28 to room 48, his work at the hatch of room 23 and his
// tidying of room 48.
#include "core/state.h"
#include "kob/msg/characters.h"
#include "story/characters.h"
#include "story/tick_steps.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"

namespace kob::story {
namespace {

// At steps 58 to 63 Grog works at the hatch in room 23, for the player to watch.
void WorkAtTheHatch() {
  Byte step = game.GorillaStep;
  if (step < 58 || step > 63 || game.CurrentRoom != 23) return;
  if (step == 58) text::PrintLine(msg::GrogReachesHatch);
  if (step == 59 || step == 60) {
    text::PrintText(msg::GrogWorksAtHatch);
    if (step == 60) text::PrintText(msg::GrogWorksAtHatchMore);
    text::PrintLine("");
  }
  if (step >= 61) text::PrintLine(msg::GrogKeepsWorking);
}

// Room 48 as Grog likes it: a buried body is taken away for good, a body lying about is
// buried, and everything else on the floor disappears.
void TidyRoom48() {
  if (game.ObjectHeld[25] == kBuried) {
    game.ObjectHeld[25] = kGoneForGood;
    game.ObjectRoom[25] = 0;
  } else if (game.ObjectRoom[25] == 48 && game.ObjectHeld[25] == kNotHeld) {
    game.ObjectHeld[25] = kBuried;
    game.ObjectRoom[25] = 0;
  }
  for (int object = 1; object <= kObjectCount; ++object)
    if (object != 25 && game.ObjectRoom[object] == 48 && !world::Carried(object))
      game.ObjectRoom[object] = 0;
}

// At step 63 the hatch gives way and Grog goes down to rest at step 67 in room 48.
void HatchGivesWay() {
  if (game.CurrentRoom == 23) text::PrintLine(msg::HatchGivesWay);
  game.GorillaStep = 67;
  game.ExitDown[23] = 48;
  game.GorillaState = 4;
  TidyRoom48();
}

}  // namespace

// Reads and writes game.GorillaStep, GorillaRoom, GorillaState, ExitDown[23] and room 48's
// objects.
void Grog() {
  if (game.GorillaStep <= 48) return;
  game.GorillaStep += 1;
  if (game.GorillaStep == 66 || game.GorillaStep == 68) game.GorillaStep -= 1;  // he rests
  if (game.ExitDown[23] == 48 && game.GorillaStep == 58) game.GorillaStep = 64;
  WorkAtTheHatch();
  if (game.GorillaStep == 63) HatchGivesWay();
  Byte step = game.GorillaStep;
  if (!GorillaRoute.Holds(step) || !GorillaRoute.Holds(step - 1)) return;  // not on his way
  game.GorillaRoom = GorillaRoute[step];
  ReportCharacterMove(GorillaRoute[step - 1], game.GorillaRoom, msg::GrogArrives,
                      msg::CharacterMoveTail, msg::GrogLeaves, msg::CharacterMoveTail);
}

}  // namespace kob::story
