// Alan's map in words: the rooms' titles, the ways by name, the notes under a page's drawing,
// and a whole page told as text for those who read the game rather than see it.
#pragma once

#include <string>
#include <vector>

#include "help/map_page.h"

namespace kob::help {

// The title of `room` as the map shows it: its title as the status line gives it (the cellar
// tidied up by Grog has another), or the dark title for a room stood in only in the dark.
std::string MapTitle(int room, bool lit);

// The way of `room` in `direction` in words: "north", "by Tube", "climbing".
std::string WayWords(int room, int direction);

// The notes of the page as lines of at most `width` characters: each way that runs off the
// page or that no line draws, "The Rocks, south: Sandy Cave (2)". A note never breaks.
std::vector<std::string> NoteLines(const MapPage& page, int width);

// The page's name with its number: "1. The town and the sea front".
std::string PageHeading(int page);

// The page in words, a line per room in the order of the drawing: where each of its ways
// leads, as the drawing shows them, and which room is the player's.
std::string PageInWords(const MapPage& page);

}  // namespace kob::help
