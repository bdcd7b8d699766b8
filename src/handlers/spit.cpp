// SPIT: a disgusting habit, except for the grape seed left in the mouth by the champers.
#include "handlers/spit.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/names.h"
#include "text/printer.h"
#include "world/puzzles.h"

namespace kob::handlers {

void Spit() {
  if (game.CurrentRoom == room::PiratesCellar && game.PirateState == 0)
    text::PrintLine(msg::SpitPirateApproves);
  text::PrintLine(msg::SpitDisgusting);
  if (game.SeedInMouth == 1) {
    text::PrintLine(msg::SpitSeed);
    game.ObjectRoom[object::Seed] = game.CurrentRoom;
    game.SeedInMouth = 0;
    game.PuzzleScore[puzzle::SpitSeed] = 60;
    play.ItObject = object::Seed;
    game.ObjectHeld[object::Seed] = kNotHeld;
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
