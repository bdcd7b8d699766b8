// The security guard's patrol from room 32 to room 48, and what he does when he sees the
// postman's body.
#include "core/state.h"
#include "kob/msg/characters.h"
#include "story/characters.h"
#include "story/tick_steps.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"

namespace kob::story {
namespace {

// The guard looks about the room he stands in before he moves on.
bool BodyInSight() {
  int room = game.GuardRoom;
  return (room == 48 && game.ObjectHeld[25] == kBuried) || game.ObjectRoom[25] == room ||
         (room == game.CurrentRoom && world::Carried(25));
}

void BodyFound() {
  play.GuardAlerted = 1;
  if (game.CurrentRoom == game.GuardRoom) {
    text::PrintText(msg::GuardSeesYou);
    bool buried = game.CurrentRoom == 48 && game.ObjectHeld[25] == kBuried;
    text::PrintLine(buried ? msg::GuardFindsBuriedBody : msg::GuardFindsBody);
  }
  CaughtEnding();
}

// He waits at step 56 in room 23 until the hatch is open, and opens it himself if it is
// shut.
void AtTheHatch() {
  if (game.GuardRoom != 23 || game.GuardStep != 56) return;
  if (game.ExitDown[23] == 48) game.GuardStep = 57;
  if (game.ExitDown[23] == 0) {
    if (game.CurrentRoom == 23) text::PrintLine(msg::GuardOpensHatch);
    game.ExitDown[23] = 48;
    game.GorillaState = 2;
  }
}

// One step along the route. While the fruit's illness runs its counter through the same
// byte (steps below 19), the guard stays where he is.
void WalkOn() {
  Byte step = game.GuardStep;
  if (!GuardRoute.Holds(step)) return;
  int from = GuardRoute.Holds(step - 1) ? GuardRoute[step - 1] : game.GuardRoom;
  game.GuardRoom = GuardRoute[step];
  ReportCharacterMove(from, game.GuardRoom, msg::GuardArrives, msg::CharacterMoveTail,
                      msg::GuardLeaves, msg::CharacterMoveTail);
}

}  // namespace

// Reads and writes game.GuardStep, GuardRoom, ExitDown[23], GorillaState and
// play.GuardAlerted.
void Guard() {
  if (game.GuardRoom <= 1) return;
  game.GuardStep += 1;
  if (game.GuardStep == 57) game.GuardStep = 56;  // he waits in room 23 ...
  if (game.GuardStep == 59) game.GuardStep = 58;  // ... and rests in room 48
  if (BodyInSight()) {
    BodyFound();
    return;
  }
  AtTheHatch();
  WalkOn();
}

}  // namespace kob::story
