// BURY and PLANT: the postman's body in the pirate's cellar, and the grape seed.
#include "handlers/bury_plant.h"

#include "core/state.h"
#include "handlers/take_drop.h"
#include "kob/msg/objects.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/world_text.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"

namespace kob::handlers {
namespace {

using text::PrintLine;

bool Indoors() {
  return RoomKind[game.CurrentRoom] == kIndoors;
}

// The cellar floor is soft only once the pig has been dug up out of it (object 39 above
// room 50 is still buried); the pirate will not have a body in his cellar at all.
void BuryTheBody() {
  bool inCellar = game.CurrentRoom == 48;
  if (inCellar && game.PirateState == 0) {
    handlers::PirateReturnsBody();
  } else if (!inCellar || game.ObjectRoom[39] > kRoomCount) {
    PrintLine(msg::BuryHalfHidden);
    game.ObjectRoom[25] = game.CurrentRoom;
    game.ObjectHeld[25] = kNotHeld;
  } else {
    PrintLine(msg::BuryFootPokesOut);
    game.ObjectHeld[25] = kBuried;
    game.ObjectRoom[25] = 0;
  }
}

}  // namespace

void Bury() {
  if (Indoors()) {
    PrintLine(msg::BuryIndoors);
    play.Handled = 1;
    return;
  }
  int what = play.CommandObject;
  if (what == 0) PrintLine(msg::NotCarryingThat);
  if (what > 0 && what != 25 && what != 43) PrintLine(msg::BuryWhy);
  if (what == 43) play.CommandLine = "PLANT";  // the chain's next test plants it
  if (what == 25) BuryTheBody();
  play.Handled = 1;
}

void Plant() {
  if (Indoors()) {
    PrintLine(msg::PlantIndoors);
  } else if (world::Carried(43)) {
    text::PrintText(msg::PlantVine);
    text::Print3L(msg::PlantBirdOpen, worldtext::ObjectNoun[38], msg::PlantBirdClose);
    game.ObjectRoom[43] = 0;
    game.ObjectHeld[43] = kNotHeld;
    game.ObjectRoom[38] = game.CurrentRoom;
    game.ObjectHeld[38] = kNotHeld;  // in the room only, wherever a restored game had it
    game.PuzzleScore[38] = 60;
  } else {
    text::RefuseAction(msg::PlantStem);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
