// What the help menu and the registration menu share: their heading and the way a key is
// read.
#pragma once

namespace kob::help {

// Clears the text window and prints an empty line, the game's title, the version line and
// the two lines of the rights notice.
void MenuHeading();

// Waits for a key and returns it in capitals. An extended key is read in full (its scan code
// too) and comes back as a blank, so that Up (scan code 72, an H) never opens a screen.
// Sets LineCount := 0: each choice gets a fresh screenful before <MORE>.
char ReadMenuKey();

}  // namespace kob::help
