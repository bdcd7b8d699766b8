// TURN, LIGHT and EXTINGUISH: the torch is always on, and nothing else switches.
#include "handlers/switch_light.h"

#include <string>

#include "core/state.h"
#include "kob/msg/light.h"
#include "parser/word_tests.h"
#include "text/printer.h"

namespace kob::handlers {

void TurnLight() {
  // TURN ON, TURN X ON and LIGHT are on; TURN OFF, TURN X and EXTINGUISH are off.
  bool on = parser::CommandContains(" ON") || parser::VerbKeyIs("LIGH");
  int object = parser::FindCarriedNoun();
  if (object == 12) {
    text::PrintLine(on ? msg::TorchAlreadyOn : msg::TorchWontGoOff);
  } else if (object > 0) {
    // The name and its "!" are one piece, so that the wrap cannot part them.
    text::Print3L(msg::CannotTurnOpen, on ? msg::TurnWordOn : msg::TurnWordOff,
                  play.ObjectName[object].Str() + "!");
  } else if (!parser::NameObjectsNotCarried()) {
    text::Print2L(msg::CannotTurnThatOpen, on ? msg::CannotTurnThatOn : msg::CannotTurnThatOff);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
