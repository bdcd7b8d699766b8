// The information screens of the help menu: getting started, the goal, the authors, the
// thanks, shareware, the other game and the magazines.
#pragma once

#include <span>

#include "help/page.h"

namespace kob::help {

// The pieces of the getting-started screen (key A), whose worked example quotes the game's
// own replies to its commands.
std::span<const Piece> GettingStartedPieces();

// Shows the screen of key A or C to H in the cleared text window, each with its own
// WrapColumn, and waits at its end with <MORE>; WrapColumn is as it was again afterwards.
void ShowInfoScreen(char key);

// The short advertisement of VORNIX: an empty line, then two lines at most at WrapColumn 80
// (the order forms count on that).
void OtherGameBlurb();

}  // namespace kob::help
