// Wearing and taking off: the eight wearable objects and the costume.
#include "core/state.h"
#include "handlers/take_drop.h"
#include "kob/msg/objects.h"
#include "kob/world_text.h"
#include "parser/word_tests.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"

namespace kob::handlers {

using text::Print3L;
using text::PrintLine;

// FindCarriedNoun gives a value below 1 when no carried noun is in the command. ItObject is set
// even when the object turns out not to be worn.
void RemoveObject() {
  int object = parser::FindCarriedNoun();
  if (object < 1) {
    PrintLine(msg::NotCarryingThat);
  } else {
    play.ItObject = static_cast<Byte>(object);
    if (game.ObjectHeld[object] == kWorn) {
      Print3L(msg::TakenOffOpen, worldtext::ObjectNoun[object], ".");
      // The object stays with the player; only its state goes from worn back to carried.
      game.ObjectHeld[object] = kCarried;
    } else {
      Print3L(msg::NotWornOpen, worldtext::ObjectNoun[object], ".");
    }
  }
  play.Handled = 1;
  play.VerbKey = "REMO";  // so that GET does not take "TAKE ... OFF" as well
}

// wear ends as 0 when nothing wearable was named, -1 when something was named but cannot be put on
// now, or the object number to put on. When several are named, the last one matched wins, and the
// costume test after the loop overrides them all. E.g. a carried watch alone gives wear 18 and its
// own message.
void Wear() {
  int wear = 0;
  for (Byte object : WearableObjects) {
    if (!parser::CommandContains(NounTable[object])) continue;
    Byte held = game.ObjectHeld[object];
    wear = held == kCarried ? object : -1;
    if (held == kNotHeld)
      Print3L(msg::WearNotCarriedOpen, play.ObjectName[object], msg::WearNotCarriedClose);
    if (held == kWorn)
      Print3L(msg::AlreadyWornOpen, worldtext::ObjectNoun[object], msg::AlreadyWornClose);
  }
  if (parser::CommandContains("COSTUME")) {
    wear = world::Carried(20) ? 20 : -1;
    if (!world::WithPlayer(20)) PrintLine(msg::NoCostume);
    if (game.ObjectHeld[20] == kWorn) PrintLine(msg::CostumeWornAlready);
  }
  if (wear == 18) {
    PrintLine(msg::WearWatch);
    game.ObjectHeld[18] = kWorn;
  } else if (wear > 0) {
    Print3L(msg::NowWornOpen, worldtext::ObjectNoun[wear], msg::NowWornClose);
    game.ObjectHeld[wear] = kWorn;
  }
  // Reached only when neither a wearable object nor the costume was named, since each named one
  // set wear to -1 or above 0.
  if (wear == 0) PrintLine(msg::CannotWearThat);
  if (wear > 0) play.ItObject = static_cast<Byte>(wear);
  play.Handled = 1;
}

}  // namespace kob::handlers
