// The heading of both menus and the reading of a menu key.
#include "help/menu_frame.h"

#include "core/state.h"
#include "kob/msg/help.h"
#include "platform/console.h"
#include "text/printer.h"
#include "text/session_clock.h"

namespace kob::help {

// Reads run.AuthorLine.
void MenuHeading() {
  con::ClrScr();
  text::EmptyLine();
  text::PrintLine("MOLVERANE KOB");
  text::Print2L("Version ", text::kVersion);
  text::Print3L(msg::HelpRightsOpening, run.AuthorLine, msg::HelpRightsClosing);
  text::PrintLine(msg::HelpRightsLine2);
}

char ReadMenuKey() {
  char key = con::ReadKey(con::KeyUse::kChoice);
  run.LineCount = 0;
  if (key == con::key::kExtended) {
    con::ReadKey();  // the scan code: it must not count as a key of its own
    key = ' ';
  }
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  return key;
}

}  // namespace kob::help
