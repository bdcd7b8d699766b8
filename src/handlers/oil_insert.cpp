// OIL and INSERT: the can of oil on the Great Lever, the credit card in the Tube's slot.
#include "handlers/oil_insert.h"

#include "core/state.h"
#include "kob/msg/objects.h"
#include "kob/msg/puzzle_verbs.h"
#include "text/printer.h"
#include "world/objects.h"

namespace kob::handlers {
namespace {

using text::PrintLine;

}  // namespace

void Oil() {
  // The can is checked before the room, so without it the player is told they have nothing to oil
  // with, even in room 28.
  if (world::Carried(6)) {
    if (game.CurrentRoom == 28) {
      PrintLine(msg::OilLever);
      game.OiledFlag = 1;
    } else {
      text::RefuseAction("oil");
    }
  } else {
    PrintLine(msg::OilNothingWith);
  }
  play.Handled = 1;
}

void Insert() {
  int room = game.CurrentRoom;
  if (room == 31 && play.CommandObject == 8) {
    game.PuzzleScore[28] = 10;
    PrintLine(msg::InsertCard);
    game.CardInserted = 1;
    // The card now lies in room 31 and is no longer held.
    game.ObjectRoom[8] = 31;
    game.ObjectHeld[8] = kNotHeld;
  }
  if (play.CommandObject > 0 && play.CommandObject != 8) {
    text::Print3L(msg::InsertCannotOpen, play.ObjectName[play.CommandObject], "!");
  }
  if (play.CommandObject == 8 && room != 31) PrintLine(msg::InsertCardNotHere);
  if (play.CommandObject == 0) PrintLine(msg::NotCarryingThat);
  play.Handled = 1;
}

}  // namespace kob::handlers
