// BURY and PLANT: the postman's body in the pirate's cellar, and the grape seed.
#include "handlers/bury_plant.h"

#include "core/state.h"
#include "handlers/take_drop.h"
#include "kob/msg/objects.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"
#include "world/puzzles.h"

namespace kob::handlers {
namespace {

using text::PrintLine;

bool Indoors() {
  return RoomKind[game.CurrentRoom] == kIndoors;
}

// The cellar floor is soft only once the pig has been dug up out of it (object 39 above
// room 50 is still buried); the pirate will not have a body in his cellar at all.
void BuryTheBody() {
  bool inCellar = game.CurrentRoom == room::PiratesCellar;
  if (inCellar && game.PirateState == 0) {
    handlers::PirateReturnsBody();
  } else if (!inCellar || game.ObjectRoom[object::Pig] > kRoomCount) {
    PrintLine(msg::BuryHalfHidden);
    game.ObjectRoom[object::Body] = game.CurrentRoom;
    game.ObjectHeld[object::Body] = kNotHeld;
  } else {
    PrintLine(msg::BuryFootPokesOut);
    game.ObjectHeld[object::Body] = kBuried;
    game.ObjectRoom[object::Body] = 0;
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
  if (what > 0 && what != object::Body && what != object::Seed) PrintLine(msg::BuryWhy);
  if (what == object::Seed) play.CommandLine = "PLANT";  // the chain's next test plants it
  if (what == object::Body) BuryTheBody();
  play.Handled = 1;
}

void Plant() {
  if (Indoors()) {
    PrintLine(msg::PlantIndoors);
  } else if (world::Carried(object::Seed)) {
    text::PrintText(msg::PlantVine);
    text::Print3L(msg::PlantBirdOpen, worldtext::ObjectNoun[object::Ticket], msg::PlantBirdClose);
    game.ObjectRoom[object::Seed] = 0;
    game.ObjectHeld[object::Seed] = kNotHeld;
    game.ObjectRoom[object::Ticket] = game.CurrentRoom;
    game.ObjectHeld[object::Ticket] = kNotHeld;  // in the room only, wherever a restored game had it
    game.PuzzleScore[puzzle::PlantSeed] = 60;
  } else {
    text::RefuseAction(msg::PlantStem);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
