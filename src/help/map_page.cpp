// Alan's map, page by page: what a page shows, read from the state and the record of play.
#include "help/map_page.h"

#include <algorithm>

#include "kob/map_layout.h"
#include "world/met.h"
#include "world/ways.h"

namespace kob::help {
namespace {

using maplayout::RoomPlace;

bool Taken(int room, int direction) {
  return (play.Met.ExitsTaken[room] & world::ExitBit(direction)) != 0;
}

bool Seen(int room, int direction) {
  return (play.Met.ExitsSeen[room] & world::ExitBit(direction)) != 0;
}

// Whether the player has gone from `from` to `to` by a way that still leads there.
bool WentBy(int from, int to) {
  for (int direction = 1; direction <= 8; ++direction) {
    if (Taken(from, direction) && world::WayTo(from, direction) == to) return true;
  }
  return false;
}

// The side of a room from which a way in `direction` leaves when its far end is not on the
// page: the compass, up and down as they look, in to the right and out to the left.
Side SideOf(int direction) {
  switch (direction) {
    case 1:
    case 5:
      return Side::kUp;
    case 2:
    case 6:
      return Side::kDown;
    case 3:
    case 7:
      return Side::kRight;
    default:
      return Side::kLeft;
  }
}

// The side of `a` that faces `b`, two places of one row or column.
Side SideTowards(int a, int b) {
  const auto& pa = RoomPlace[a];
  const auto& pb = RoomPlace[b];
  if (pa.column == pb.column) return pb.row < pa.row ? Side::kUp : Side::kDown;
  return pb.column < pa.column ? Side::kLeft : Side::kRight;
}

// The room placed on `page` in the cell next to (column, row) on `side`; 0 if none.
int Neighbour(int page, int column, int row, Side side) {
  if (side == Side::kUp) --row;
  if (side == Side::kDown) ++row;
  if (side == Side::kLeft) --column;
  if (side == Side::kRight) ++column;
  for (int room = 1; room <= kRoomCount; ++room) {
    const auto& p = RoomPlace[room];
    if (p.page == page && p.column == column && p.row == row) return room;
  }
  return 0;
}

// Whether a line of the page may join the two rooms: one row or column, nothing between.
bool Straight(int a, int b) {
  const auto& pa = RoomPlace[a];
  const auto& pb = RoomPlace[b];
  if (pa.page != pb.page || (pa.row != pb.row && pa.column != pb.column)) return false;
  for (int room = 1; room <= kRoomCount; ++room) {
    const auto& p = RoomPlace[room];
    if (room == a || room == b || p.page != pa.page) continue;
    const bool inRow = pa.row == pb.row && p.row == pa.row &&
                       p.column > std::min(pa.column, pb.column) &&
                       p.column < std::max(pa.column, pb.column);
    const bool inColumn = pa.column == pb.column && p.column == pa.column &&
                          p.row > std::min(pa.row, pb.row) && p.row < std::max(pa.row, pb.row);
    if (inRow || inColumn) return false;
  }
  return true;
}

void AddLine(MapPage& page, int from, int to, WayLook look) {
  const auto& pf = RoomPlace[from];
  const auto& pt = RoomPlace[to];
  const bool fromFirst = pf.row < pt.row || (pf.row == pt.row && pf.column < pt.column);
  const int a = fromFirst ? from : to, b = fromFirst ? to : from;
  for (const MapLine& line : page.lines) {
    if (line.a == a && line.b == b) return;
  }
  const bool ab = WayLeads(a, b), ba = WayLeads(b, a);
  page.lines.push_back({a, b, look, ba && !ab, ab && !ba});
}

// The ways out of `room` that the page shows: lines, stubs and notes.
void AddWaysOutOf(MapPage& page, int room) {
  const auto& place = RoomPlace[room];
  for (int direction = 1; direction <= 8; ++direction) {
    const int to = world::WayTo(room, direction);
    if (to == 0) continue;
    const bool went = OnTheMap(to) && (WentBy(room, to) || WentBy(to, room));
    const bool seen = Seen(room, direction);
    if (!went && !seen) continue;  // never listed, never taken: the map knows nothing of it
    page.ways.push_back({room, direction, to, went});
    const WayLook look = LookOf(room, direction);
    const bool samePage = RoomPlace[to].page == page.number;
    if (went && samePage && Straight(room, to)) {
      AddLine(page, room, to, look);
      continue;
    }
    if (went && samePage) {
      page.notes.push_back({room, direction, to, page.number});  // no straight line draws it
      continue;
    }
    if (samePage) {  // seen, not taken: a short line towards where it leads
      page.stubs.push_back({room, SideTowards(room, to), look, 0});
      continue;
    }
    const Side side = SideOf(direction);
    const int far = went ? RoomPlace[to].page : 0;
    if (Neighbour(page.number, place.column, place.row, side) == 0)
      page.stubs.push_back({room, side, look, far});
    page.notes.push_back({room, direction, went ? to : 0, RoomPlace[to].page});
  }
}

}  // namespace

int PageOf(int room) {
  return RoomPlace[room].page;
}

bool OnTheMap(int room) {
  return RoomTable::Holds(room) && world::RoomMet(room);
}

std::vector<int> PagesToShow() {
  std::vector<int> pages;
  if (RoomTable::Holds(game.CurrentRoom)) pages.push_back(PageOf(game.CurrentRoom));
  for (int page = 1; page <= maplayout::kPageCount; ++page) {
    if (std::find(pages.begin(), pages.end(), page) != pages.end()) continue;
    for (int room = 1; room <= kRoomCount; ++room) {
      if (PageOf(room) == page && OnTheMap(room)) {
        pages.push_back(page);
        break;
      }
    }
  }
  return pages;
}

WayLook LookOf(int room, int direction) {
  switch (world::KindOfWay(room, direction)) {
    case WayKind::kSwim:
      return WayLook::kWater;
    case WayKind::kExit:
      break;
    default:
      return WayLook::kUpDown;
  }
  if (direction <= 4) return WayLook::kLevel;
  return direction <= 6 ? WayLook::kUpDown : WayLook::kInOut;
}

bool WayLeads(int from, int to) {
  for (int direction = 1; direction <= 8; ++direction) {
    if (world::WayTo(from, direction) == to) return true;
  }
  return false;
}

MapPage BuildPage(int number) {
  MapPage page;
  page.number = number;
  for (int row = 1; row <= maplayout::kRows; ++row) {
    for (int column = 1; column <= maplayout::kColumns; ++column) {
      for (int room = 1; room <= kRoomCount; ++room) {
        const auto& p = RoomPlace[room];
        if (p.page != number || p.column != column || p.row != row || !OnTheMap(room)) continue;
        const bool lit = play.Met.RoomVisited[room] == kVisitedLit;
        page.rooms.push_back({room, column, row, lit, room == game.CurrentRoom});
      }
    }
  }
  for (const MapRoom& room : page.rooms) AddWaysOutOf(page, room.room);
  return page;
}

}  // namespace kob::help
