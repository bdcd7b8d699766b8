// Alan's map drawn: a page as rows of code-page-437 characters, with the rooms' titles and
// the lines between them in box characters.
#pragma once

#include <string>
#include <vector>

#include "help/map_page.h"

namespace kob::help {

// A stretch of one row of a picture, from 0.
struct Span {
  int row = 0, column = 0, length = 0;
};

// The drawing of one page's grid: rows of characters, and where the player's title stands so
// that the screen can show it in the highlight colour.
struct MapPicture {
  std::vector<std::string> rows;  // each row from screen column 1, without blanks at its end
  std::vector<Span> here;         // the lines of the player's title (none: not on this page)
};

// The rows that the grid of a page takes: a row of lines above each row of rooms, two rows
// for each room's title, and one more row of lines below the last.
inline constexpr int kPictureRows = 19;

// The title cut into at most two lines that fit a room's place, words kept whole where they
// can be; the player's room in capitals. The same title is always cut the same way.
std::vector<std::string> TitleLines(const MapRoom& room);

// The drawing of the page's rooms, lines and short lines.
MapPicture DrawPage(const MapPage& page);

}  // namespace kob::help
