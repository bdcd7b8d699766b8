// Alan's map, page by page: which rooms a page shows and where, the lines between them, the
// short lines of ways not yet taken, and the notes of ways that run off the page. A pure
// reading of the game's state and of the record of what the player has met (play.Met).
#pragma once

#include <string>
#include <vector>

#include "core/state.h"
#include "world/map.h"

namespace kob::help {

// How a way is drawn: along a street, up or down, in or out, or across the water.
enum class WayLook { kLevel, kUpDown, kInOut, kWater };

// Where a line leaves a room: the directions of the page.
enum class Side { kUp, kDown, kLeft, kRight };

struct MapRoom {
  int room = 0;
  int column = 0, row = 0;  // its place on the page
  bool lit = true;          // seen by light; a room stood in only in the dark has no title
  bool here = false;        // the player stands there
};

// A way that the player has taken between two rooms of the page, either way round: a straight
// line. An arrowhead marks the end that a way leads to and none leads back from.
struct MapLine {
  int a = 0, b = 0;  // a is left of or above b
  WayLook look = WayLook::kLevel;
  bool arrowAtA = false, arrowAtB = false;
};

// A way out of a room not drawn whole: seen listed but not taken (its far end unknown), or
// taken to a room of another page. Drawn as a short line from the room towards `side`.
struct MapStub {
  int room = 0;
  Side side = Side::kUp;
  WayLook look = WayLook::kLevel;
  int page = 0;  // the page of the far end, for a way taken off the page; 0 if not taken
};

// A way out of a room of the page that the drawing cannot show whole: to another page, or a
// way that no straight line can draw (the buzzards' flight). Listed under the drawing.
struct MapNote {
  int from = 0, direction = 0;
  int to = 0;    // 0 while not yet taken
  int page = 0;  // the page of `to`
};

// A way out of one of the page's rooms that the map shows, however it is drawn.
struct MapWay {
  int room = 0, direction = 0;
  int to = 0;          // where it leads now
  bool taken = false;  // the player has gone that way (or come back by it): its far end shows
};

struct MapPage {
  int number = 0;
  std::vector<MapRoom> rooms;  // in the order of the page: row by row, left to right
  std::vector<MapWay> ways;    // room by room as above, each room's from north to out
  std::vector<MapLine> lines;
  std::vector<MapStub> stubs;
  std::vector<MapNote> notes;
};

// The page on which the map draws `room`.
int PageOf(int room);

// Whether the map shows `room`: the player has stood there.
bool OnTheMap(int room);

// The pages that show a room, the player's own first, then the others in their order.
std::vector<int> PagesToShow();

// Everything that page `page` shows now.
MapPage BuildPage(int page);

// How the way of `room` in `direction` is drawn.
WayLook LookOf(int room, int direction);

// Whether some way leads from `from` to `to` now.
bool WayLeads(int from, int to);

}  // namespace kob::help
