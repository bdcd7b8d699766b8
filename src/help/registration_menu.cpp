// The registration sub-menu and the screen for players outside the five countries.
#include "help/registration_menu.h"

#include "core/state.h"
#include "help/menu_frame.h"
#include "help/order_countries.h"
#include "help/order_form.h"
#include "help/page.h"
#include "kob/msg/help.h"
#include "platform/console.h"
#include "text/printer.h"

namespace kob::help {
namespace {

constexpr Byte kRegistrationWrap = 80;
constexpr Byte kPlayWrap = 70;
constexpr int kBottomLine = 24;

constexpr Piece kRestOfTheWorld[] = {
    {Show::kBlank},
    {Show::kLine, "THE REST OF THE WORLD:"},
    {Show::kBlank},
    {Show::kText, msg::RegWorld1},
    {Show::kLine, msg::RegWorld2},
    {Show::kBlank},
    {Show::kLine, msg::RegWorld3},
    {Show::kBlank},
    {Show::kLine, msg::RegWorld4},
};

void DrawRegistrationMenu() {
  MenuHeading();
  text::EmptyLine();
  text::EmptyLine();
  text::PrintLine("                                  REGISTRATION");
  text::EmptyLine();
  text::EmptyLine();
  text::EmptyLine();
  text::PrintLine("        A.  United Kingdom.");
  text::PrintLine("        B.  United States of America.");
  text::PrintLine("        C.  Australia.");
  text::PrintLine("        D.  France.");
  text::PrintLine("        E.  Germany.");
  text::PrintLine(msg::RegEntryRestOfWorld);
  text::EmptyLine();
  text::EmptyLine();
  text::PrintLine(msg::RegEntryBack);
}

// A cleared window is filled from its bottom line up, so that a form rises in one piece to
// meet its title on the bottom line, with nothing blank between.
void ClearForForm() {
  con::ClrScr();
  con::GotoXY(1, kBottomLine);
}

// Whether the key was one of the choices; the chosen screen has been shown.
bool ShowChoice(char key) {
  if (key == 'A') {
    OrderForm(OrderCountryOf('A'));  // below the menu: the window is not cleared
  } else if (key >= 'B' && key <= 'E') {
    ClearForForm();
    OrderForm(OrderCountryOf(key));
  } else if (key == 'F') {
    con::ClrScr();
    ShowPieces(kRestOfTheWorld);
    text::MorePrompt();
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Writes WrapColumn, LineCount and Handled.
void RegistrationMenu() {
  run.WrapColumn = kRegistrationWrap;
  bool redraw = true;
  char key = 0;
  do {
    if (redraw) DrawRegistrationMenu();
    key = ReadMenuKey();
    redraw = ShowChoice(key);
  } while (key != 'Q');
  run.WrapColumn = kPlayWrap;
  play.Handled = 1;
}

}  // namespace kob::help
