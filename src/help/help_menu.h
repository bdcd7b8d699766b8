// The help menu: HELP, F1, INFO and REGI open it; eight screens by letter, Q goes back.
#pragma once

namespace kob::help {

// Runs the menu until Q. A to H clear the window and show their screen, after which the
// menu is drawn again; any other key leaves the menu on the screen as it is. On leaving it
// sets WrapColumn := 70 and Handled := 1, and the menu stays above the next prompt.
void HelpMenu();

}  // namespace kob::help
