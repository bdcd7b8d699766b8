// Alan's map: reading and checking where each room is drawn, and the generated table.
#include "packer/map_layout.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

#include "world/map.h"

namespace kob::packer {
namespace {

std::string RoomName(int room) {
  return "room " + std::to_string(room);
}

std::string PlaceName(const MapPlace& p) {
  return "page " + std::to_string(p.page) + ", column " + std::to_string(p.column) + ", row " +
         std::to_string(p.row);
}

constexpr const char* kDirectionWords[] = {"",   "north", "south", "east", "west",
                                           "up", "down",  "in",    "out"};

std::string WayName(const MapWay& way) {
  std::string how = way.exit ? std::string("the exit ") + kDirectionWords[way.direction]
                             : std::string("the way that a rule makes");
  return how + " from " + RoomName(way.from) + " to " + RoomName(way.to);
}

// Reads "room page column row"; false when the line holds anything else.
bool ReadFour(const std::string& line, std::array<int, 4>& numbers) {
  std::istringstream in(line);
  for (int& n : numbers) {
    if (!(in >> n)) return false;
  }
  std::string rest;
  return !(in >> rest);
}

void PlaceRoom(MapLayout& layout, const std::array<int, 4>& n, const Place& where,
               Diagnostics& diagnostics) {
  const auto [room, page, column, row] = n;
  if (room < 1 || room > kMapRooms) {
    diagnostics.Error(where, "", RoomName(room) + " is not a room of the world (1 to 50)");
    return;
  }
  if (page < 1 || column < 1 || column > kMapColumns || row < 1 || row > kMapRows) {
    diagnostics.Error(where, "",
                      RoomName(room) + ": a place is a page from 1, a column 1 to " +
                          std::to_string(kMapColumns) + " and a row 1 to " +
                          std::to_string(kMapRows));
    return;
  }
  MapPlace& place = layout.rooms[static_cast<std::size_t>(room)];
  if (place.page != 0) {
    diagnostics.Error(where, "",
                      RoomName(room) + " is placed twice; the first is at line " +
                          std::to_string(place.where.line));
    return;
  }
  place = {page, column, row, where};
  if (page > layout.pages) layout.pages = page;
}

void CheckEveryRoomPlacedOnce(const MapLayout& layout, Diagnostics& diagnostics) {
  std::set<int> pagesUsed;
  for (int room = 1; room <= kMapRooms; ++room) {
    const MapPlace& p = layout.rooms[static_cast<std::size_t>(room)];
    if (p.page == 0) {
      diagnostics.Error({layout.file, 0}, "", RoomName(room) + " has no place on the map");
      continue;
    }
    pagesUsed.insert(p.page);
    for (int other = 1; other < room; ++other) {
      const MapPlace& q = layout.rooms[static_cast<std::size_t>(other)];
      if (q.page == p.page && q.column == p.column && q.row == p.row)
        diagnostics.Error(p.where, "",
                          "rooms " + std::to_string(other) + " and " + std::to_string(room) +
                              " are both placed at " + PlaceName(p));
    }
  }
  for (int page = 1; page <= layout.pages; ++page) {
    if (!pagesUsed.contains(page))
      diagnostics.Error({layout.file, 0}, "", "page " + std::to_string(page) + " holds no room");
  }
}

// The cells strictly between two places of one row or column.
std::vector<std::pair<int, int>> CellsBetween(const MapPlace& a, const MapPlace& b) {
  std::vector<std::pair<int, int>> cells;
  if (a.row == b.row) {
    for (int c = std::min(a.column, b.column) + 1; c < std::max(a.column, b.column); ++c)
      cells.emplace_back(c, a.row);
  } else {
    for (int r = std::min(a.row, b.row) + 1; r < std::max(a.row, b.row); ++r)
      cells.emplace_back(a.column, r);
  }
  return cells;
}

int RoomAt(const MapLayout& layout, int page, int column, int row) {
  for (int room = 1; room <= kMapRooms; ++room) {
    const MapPlace& p = layout.rooms[static_cast<std::size_t>(room)];
    if (p.page == page && p.column == column && p.row == row) return room;
  }
  return 0;
}

// Whether an exit in `direction` may run from `a` to `b`: a compass exit keeps its compass.
bool RunsItsWay(int direction, const MapPlace& a, const MapPlace& b) {
  switch (direction) {
    case 1:
      return a.column == b.column && b.row < a.row;
    case 2:
      return a.column == b.column && b.row > a.row;
    case 3:
      return a.row == b.row && b.column > a.column;
    case 4:
      return a.row == b.row && b.column < a.column;
    default:
      return true;
  }
}

// A line drawn on a page: the two rooms it joins.
struct Line {
  int a, b;
};

// The cell where two lines cross, if they do: one runs along a row, the other down a column,
// and the cell lies strictly inside both.
bool Cross(const MapLayout& layout, const Line& x, const Line& y, std::pair<int, int>& at) {
  const MapPlace* xa = &layout.rooms[static_cast<std::size_t>(x.a)];
  const MapPlace* xb = &layout.rooms[static_cast<std::size_t>(x.b)];
  const MapPlace* ya = &layout.rooms[static_cast<std::size_t>(y.a)];
  const MapPlace* yb = &layout.rooms[static_cast<std::size_t>(y.b)];
  if (xa->page != ya->page) return false;
  if (xa->row != xb->row) {
    std::swap(xa, ya);
    std::swap(xb, yb);
  }
  if (xa->row != xb->row || ya->column != yb->column) return false;  // not a row and a column
  const int row = xa->row, column = ya->column;
  const bool inRow =
      column > std::min(xa->column, xb->column) && column < std::max(xa->column, xb->column);
  const bool inColumn = row > std::min(ya->row, yb->row) && row < std::max(ya->row, yb->row);
  at = {column, row};
  return inRow && inColumn;
}

}  // namespace

MapLayout ReadMapLayout(std::istream& in, const std::string& fileName, Diagnostics& diagnostics) {
  MapLayout layout;
  layout.file = fileName;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    std::array<int, 4> numbers{};
    if (!ReadFour(line, numbers)) {
      diagnostics.Error({fileName, number}, "",
                        "expected four numbers: the room, its page, its column and its row");
      continue;
    }
    PlaceRoom(layout, numbers, {fileName, number}, diagnostics);
  }
  CheckEveryRoomPlacedOnce(layout, diagnostics);
  return layout;
}

std::vector<MapWay> EveryWay() {
  std::vector<MapWay> ways;
  for (int room = 1; room <= kMapRooms; ++room) {
    const MapRow& row = MapAtNewGame[room];
    const Byte exits[] = {row.north, row.south, row.east, row.west,
                          row.up,    row.down,  row.in,   row.out};
    for (int direction = 1; direction <= 8; ++direction) {
      if (exits[direction - 1] != 0) ways.push_back({room, direction, exits[direction - 1], true});
    }
  }
  for (const ChangingExit& exit : ChangingExits) {
    if (exit.other == 0) continue;
    int direction = 0;
    if (exit.table == &GameState::ExitNorth) direction = 1;
    if (exit.table == &GameState::ExitSouth) direction = 2;
    if (exit.table == &GameState::ExitEast) direction = 3;
    if (exit.table == &GameState::ExitUp) direction = 5;
    if (exit.table == &GameState::ExitDown) direction = 6;
    ways.push_back({exit.room, direction, exit.other, true});
  }
  for (const OtherWay& way : OtherWays) ways.push_back({way.from, way.slot, way.to, false});
  return ways;
}

void CheckMapLayout(const MapLayout& layout, const std::vector<MapWay>& ways,
                    Diagnostics& diagnostics) {
  std::vector<Line> lines;
  for (const MapWay& way : ways) {
    const MapPlace& a = layout.rooms[static_cast<std::size_t>(way.from)];
    const MapPlace& b = layout.rooms[static_cast<std::size_t>(way.to)];
    if (!way.exit) {
      for (const MapWay& exit : ways) {
        if (exit.exit && exit.from == way.from && exit.direction == way.direction)
          diagnostics.Error(a.where, "",
                            WayName(way) + " is kept under " + kDirectionWords[way.direction] +
                                ", which " + RoomName(way.from) + " uses for an exit");
      }
    }
    if (a.page == 0 || b.page == 0 || a.page != b.page) continue;  // a note, not a line
    const bool straight = a.row == b.row || a.column == b.column;
    if (!straight || (way.exit && !RunsItsWay(way.direction, a, b))) {
      if (way.exit)
        diagnostics.Error(
            a.where, "",
            WayName(way) + " cannot be drawn: " + RoomName(way.to) + " is at " + PlaceName(b));
      continue;
    }
    bool clear = true;
    for (const auto& [column, row] : CellsBetween(a, b)) {
      if (const int between = RoomAt(layout, a.page, column, row); between != 0) {
        diagnostics.Error(a.where, "", WayName(way) + " crosses " + RoomName(between));
        clear = false;
      }
    }
    if (clear) lines.push_back({std::min(way.from, way.to), std::max(way.from, way.to)});
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      std::pair<int, int> at;
      if (!Cross(layout, lines[i], lines[j], at)) continue;
      diagnostics.Error({layout.file, 0}, "",
                        "the line from " + RoomName(lines[i].a) + " to " + RoomName(lines[i].b) +
                            " crosses the line from " + RoomName(lines[j].a) + " to " +
                            RoomName(lines[j].b) + " at column " + std::to_string(at.first) +
                            ", row " + std::to_string(at.second));
    }
  }
}

std::string MapLayoutHeader(const MapLayout& layout) {
  std::ostringstream out;
  out << "// Generated by kob-packer from data/world/map.layout: where Alan's map draws each "
         "room.\n// Do not edit.\n"
         "#pragma once\n\n#include \"core/table.h\"\n\nnamespace kob::maplayout {\n\n"
         "struct Place {\n  unsigned char page, column, row;\n};\n\n"
      << "inline constexpr int kPageCount = " << layout.pages << ";\n"
      << "inline constexpr int kColumns = " << kMapColumns << ";\n"
      << "inline constexpr int kRows = " << kMapRows << ";\n\n"
      << "// By room: its page (from 1), column (from the left) and row (from the top).\n"
      << "inline constexpr Table<Place, 1, " << kMapRooms << "> RoomPlace{{{\n";
  for (int room = 1; room <= kMapRooms; ++room) {
    const MapPlace& p = layout.rooms[static_cast<std::size_t>(room)];
    out << "    {" << p.page << ", " << p.column << ", " << p.row << "},  // " << room << "\n";
  }
  out << "}}};\n\n}  // namespace kob::maplayout\n";
  return out.str();
}

}  // namespace kob::packer
