// The help menu: its lines, and the letters that choose a screen.
#include "help/help_menu.h"

#include "core/state.h"
#include "help/info_screens.h"
#include "help/menu_frame.h"
#include "help/registration_menu.h"
#include "kob/msg/help.h"
#include "platform/console.h"
#include "text/printer.h"

namespace kob::help {
namespace {

void DrawHelpMenu() {
  MenuHeading();
  text::EmptyLine();
  text::EmptyLine();
  text::PrintLine("                                 HELP MENU");
  text::EmptyLine();
  text::EmptyLine();
  text::PrintLine("        A.  Help with getting started.");
  text::PrintText("        B.  Registration details.");
  // Adding 128 to the text colour gives blinking text. NormalColours just after stops the blink
  // past "READ THIS!".
  con::TextColor(run.TextColour + 128);  // blinking
  text::PrintText("  READ THIS!");
  text::NormalColours();
  text::EmptyLine();
  text::PrintLine(msg::HelpEntryGoal);
  text::PrintLine(msg::HelpEntryAuthor);
  text::PrintLine("        E.  Special thanks.");
  text::PrintLine("        F.  The shareware principle.");
  text::PrintLine("        G.  Vornix.");
  text::PrintLine("        H.  Interested in adventure games?");
  text::EmptyLine();
  text::PrintLine(msg::HelpMenuKeys);
}

}  // namespace

// Writes WrapColumn, LineCount and Handled.
void HelpMenu() {
  // The menu is drawn on entry and after each screen; a key outside A to H leaves the screen as it
  // is.
  bool redraw = true;
  char key = 0;
  do {
    if (redraw) DrawHelpMenu();
    key = ReadMenuKey();
    // For Q, redraw is false and continue jumps to the loop condition, which then ends the loop.
    // For another stray key the loop waits for the next key without drawing.
    redraw = key >= 'A' && key <= 'H';
    if (!redraw) continue;
    con::ClrScr();
    if (key == 'B') {
      RegistrationMenu();
    } else {
      ShowInfoScreen(key);
    }
  } while (key != 'Q');
  // Whatever screens were shown, the menu always leaves WrapColumn at 70.
  run.WrapColumn = 70;
  play.Handled = 1;
}

}  // namespace kob::help
