// The title screen, shown once per program run, and the country question on it.
#pragma once

namespace kob::shell {

// The game's name in block letters, the rights notice and the version, the registration
// notice and the country question. Written on the full screen with WrapColumn 80.
void ShowTitleScreen();

// Waits for A (United States of America) or B (the rest of the world), in either case;
// every other key is ignored. Sets run.UsaPlayer.
void AskCountry();

}  // namespace kob::shell
