// TURN, LIGHT and EXTINGUISH: the torch is always on, and nothing else switches.
#include "handlers/switch_light.h"

#include "kob/messages.h"
#include "parser/word_tests.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"
#include "world/state.h"

namespace kob::handlers {

void TurnLight() {
  bool on = parser::CommandContains(" ON") || parser::VerbKeyIs("LIGH");
  int object = parser::FindCarriedNoun();
  if (object == 12) {
    text::PrintLine(on ? msg::TorchAlreadyOn : msg::TorchWontGoOff);
  } else if (object > 0) {
    text::Print3(msg::CannotTurnOpen, on ? msg::TurnWordOn : msg::TurnWordOff,
                 play.ObjectName[object]);
    text::PrintLine("!");
  } else {
    bool named = false;
    for (int i = 1; i <= kObjectCount; ++i) {
      if (world::WithPlayer(i) || !parser::CommandContains(NounTable[i])) continue;
      text::Print2L(msg::NotCarryingLeadIn, play.ObjectName[i]);
      play.ItObject = static_cast<Byte>(i);
      named = true;
    }
    if (!named)
      text::Print2L(msg::CannotTurnThatOpen, on ? msg::CannotTurnThatOn : msg::CannotTurnThatOff);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
