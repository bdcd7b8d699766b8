// SPIT: a disgusting habit, except for the grape seed left in the mouth by the champers.
#include "handlers/spit.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "text/printer.h"

namespace kob::handlers {

void Spit() {
  if (game.CurrentRoom == 48 && game.PirateState == 0) text::PrintLine(msg::SpitPirateApproves);
  text::PrintLine(msg::SpitDisgusting);
  if (game.SeedInMouth == 1) {
    text::PrintLine(msg::SpitSeed);
    game.ObjectRoom[43] = game.CurrentRoom;
    game.SeedInMouth = 0;
    game.PuzzleScore[37] = 60;
    play.ItObject = 43;
    game.ObjectHeld[43] = kNotHeld;
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
