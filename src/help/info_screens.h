// The information screens of the help menu: getting started, the goal, the authors, the
// thanks, shareware, the other game and the magazines.
#pragma once

namespace kob::help {

// Shows the screen of key A or C to H in the cleared text window, each with its own
// WrapColumn, and waits at its end with <MORE>; WrapColumn is as it was again afterwards.
void ShowInfoScreen(char key);

// The short advertisement of VORNIX: an empty line, then two lines at most at WrapColumn 80
// (the order forms count on that).
void OtherGameBlurb();

}  // namespace kob::help
