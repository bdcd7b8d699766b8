// MAP: Alan's map of the places the player has been, a page at a time, in the help screens'
// frame; the same pages in words beside it for those who follow the game as text.
#pragma once

#include <string_view>

namespace kob::help {

// Whether a typed line is MAP on its own, in any mix of capitals. It is understood before the
// parser, so no rule of the game ever sees it.
bool IsMapCommand(std::string_view line);

// Draws page `page` in the text window: the title and the page's heading, the drawing, the
// notes, the legend and the keys; then its words beside the screen (con::Aside).
void ShowMapPage(int page);

// Shows the map: the player's page first, then each key moves on. Enter shows the next page
// and leaves after the last; Right and Left (or Down and Up) turn the pages round; a page's
// number shows that page; Esc goes back to the game at once. Each page is followed by its
// words (con::Aside). It changes no state of the game and draws no random number; it costs no
// time. Writes only LineCount (run) and the screen.
void MapScreen();

}  // namespace kob::help
