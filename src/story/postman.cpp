// The postman's circuit from the sorting office in room 17 round the village and back.
#include "core/state.h"
#include "kob/msg/characters.h"
#include "story/characters.h"
#include "story/tick_steps.h"
#include "text/printer.h"

namespace kob::story {

// One step a tick while he lives; the wrap from step 31 to 1 keeps him in room 17.
// Reads and writes game.PostmanStep.
void Postman() {
  if (game.PostmanDead != 0) return;
  int old = game.PostmanStep;
  if (!game.PostmanRoute.Holds(old)) {  // a step off his round: back to the sorting office
    game.PostmanStep = 1;
    return;
  }
  game.PostmanStep = static_cast<Byte>(old == 31 ? 1 : old + 1);
  ReportCharacterMove(game.PostmanRoute[old], game.PostmanRoute[game.PostmanStep],
                      msg::PostmanArrives, msg::PostmanArrivesTail, msg::PostmanLeaves,
                      msg::PostmanLeavesTail);
  if (old == 31 && game.CurrentRoom == 17) text::PrintLine(msg::PostmanEndOfRound);
}

}  // namespace kob::story
