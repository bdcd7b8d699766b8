// The notice screen before every game: title, rights, the shareware notice and the address
// to register at, for the country the player chose.
#pragma once

namespace kob::shell {

// Clears the full screen and writes the notice at the bottom row, line by line, so that it
// scrolls up from below. Sets WrapColumn 80; reads run.UsaPlayer.
void ShowNoticeScreen();

}  // namespace kob::shell
