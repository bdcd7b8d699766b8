// Alan's map: where each room is drawn (data/world/map.layout), read, checked against every
// way that the world's tables can ever make, and written as the table kob/map_layout.h.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

#include "packer/diagnostics.h"

namespace kob::packer {

inline constexpr int kMapColumns = 6;  // the columns of a page, 1 at the left
inline constexpr int kMapRows = 6;     // the rows of a page, 1 at the top
inline constexpr int kMapRooms = 50;

// A room's place; page 0 until the file gives one.
struct MapPlace {
  int page = 0, column = 0, row = 0;
  Place where;  // the line that gives it
};

struct MapLayout {
  std::array<MapPlace, kMapRooms + 1> rooms{};  // by room number; [0] unused
  int pages = 0;                                // the highest page used
  std::string file;
};

// Reads the layout: one line per room of four numbers (room, page, column, row); blank lines
// and # comments are skipped. Faults of form and every room placed twice, placed nowhere, out
// of the grid, or sharing a place go to `diagnostics`.
MapLayout ReadMapLayout(std::istream& in, const std::string& fileName, Diagnostics& diagnostics);

// One way that the rules can make between two rooms, at any time of any game.
struct MapWay {
  int from = 0, direction = 0, to = 0;  // direction 1 north .. 8 out (or the slot of a rule's)
  bool exit = true;                     // false: a way that a rule makes (the Tube, a swim)
};

// Every way of the world's tables: the map at a new game, every value that play gives the
// exits that change, and the ways that the rules make.
std::vector<MapWay> EveryWay();

// Every exit between two rooms of one page must be drawable as a straight line: a shared row
// or column, nothing placed between, north up the page, south down, east to the right, west
// to the left. A rule's way is drawn when it is straight and left to a note when not. No two
// lines may cross, and a rule's way must keep to a slot that its room never uses for an exit.
void CheckMapLayout(const MapLayout& layout, const std::vector<MapWay>& ways,
                    Diagnostics& diagnostics);

// kob/map_layout.h: the page, column and row of every room, and the grid's size.
std::string MapLayoutHeader(const MapLayout& layout);

}  // namespace kob::packer
