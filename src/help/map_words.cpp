// Alan's map in words: titles, the ways by name, the notes under a drawing, a page as text.
#include "help/map_words.h"

#include <array>
#include <string_view>

#include "kob/map_layout.h"
#include "kob/msg/describe.h"
#include "kob/msg/map.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "text/expand.h"
#include "text/printer.h"
#include "world/ways.h"

namespace kob::help {
namespace {

// PageHeading reads this table by page - 1, so page 1 takes the first name and the pages run from
// 1 to the page count.
constexpr std::array<std::string_view, 4> kPageNames = {msg::MapPage1, msg::MapPage2, msg::MapPage3,
                                                        msg::MapPage4};
// Adding a page to the layout without a name here stops the build.
static_assert(kPageNames.size() == maplayout::kPageCount, "a name for every page of the map");

// WayWords reads this table by direction - 1, so directions run from 1 (north) to 8 (out);
// direction 3, for example, reads as east.
constexpr std::array<std::string_view, 8> kDirections = {
    msg::DirectionNorth, msg::DirectionSouth, msg::DirectionEast, msg::DirectionWest,
    msg::DirectionUp,    msg::DirectionDown,  msg::DirectionIn,   msg::DirectionOut,
};

// The GorillaState value at which MapTitle gives the Pirates' Cellar its second title.
constexpr int kGorillaForcedTheHatch = 4;

std::string Plain(std::string_view packed) {
  return std::string(text::Expand(packed, text::GameDictionaries()).View());
}

std::string PageNumber(int page) {
  return "(" + std::to_string(page) + ")";
}

// "The Rocks, south: Sandy Cave (2)", or "..., south: not yet taken".
std::string Note(const MapPage& page, const MapNote& note) {
  // A room recorded as visited only in the dark gets the dark title here, as it does in the
  // drawing.
  std::string words = MapTitle(note.from, play.Met.RoomVisited[note.from] == kVisitedLit) + ", " +
                      WayWords(note.from, note.direction) + ": ";
  if (note.to == 0) return words + Plain(msg::MapNotYetTaken);
  words += MapTitle(note.to, play.Met.RoomVisited[note.to] == kVisitedLit);
  // The page number is added only when the far end lies on another page, so a note for a way that
  // no line can draw on this page carries no number.
  if (note.page != page.number) words += " " + PageNumber(note.page);
  return words;
}

// One way of a room in words: "north to Club Street", "up, not yet taken".
std::string WayInWords(int room, int direction, int to, bool taken, int page) {
  std::string words = WayWords(room, direction);
  // An untaken way gets neither a page nor a one-way mark, because its far end is not shown.
  if (!taken) return words + ", " + Plain(msg::MapNotYetTaken);
  words += " to " + MapTitle(to, play.Met.RoomVisited[to] == kVisitedLit);
  std::string aside;
  // The page aside and the one-way mark share one pair of brackets, joined by a comma when both
  // apply.
  if (PageOf(to) != page) aside = Plain(msg::MapPageWord) + " " + std::to_string(PageOf(to));
  if (!WayLeads(to, room)) aside += (aside.empty() ? "" : ", ") + Plain(msg::MapOneWay);
  return aside.empty() ? words : words + " (" + aside + ")";
}

// The ways of `room` that the page shows, in the order north to out.
std::string WaysOf(const MapPage& page, int room) {
  std::string words;
  for (const MapWay& way : page.ways) {
    if (way.room != room) continue;
    if (!words.empty()) words += "; ";
    words += WayInWords(room, way.direction, way.to, way.taken, page.number);
  }
  return words;
}

}  // namespace

std::string MapTitle(int room, bool lit) {
  // The dark check comes first, so a cellar seen only in the dark keeps the dark title whatever
  // the gorilla's state.
  if (!lit) return Plain(worldtext::DarkTitle);
  if (room == room::PiratesCellar && game.GorillaState == kGorillaForcedTheHatch)
    return Plain(worldtext::Room48Title2);
  return Plain(worldtext::RoomTitle[room]);
}

std::string WayWords(int room, int direction) {
  switch (world::KindOfWay(room, direction)) {
    case WayKind::kTube:
      return Plain(msg::MapByTube);
    case WayKind::kClimb:
      return Plain(msg::MapClimbing);
    case WayKind::kSwim:
      return Plain(msg::MapSwimming);
    case WayKind::kHole:
      return Plain(msg::MapThroughHole);
    case WayKind::kTrapdoor:
      return Plain(msg::MapByTrapdoor);
    case WayKind::kBuzzards:
      return Plain(msg::MapByBuzzard);
    case WayKind::kExit:
      break;
  }
  // kExit falls through to the plain direction name, which holds only for directions 1 to 8.
  return Plain(kDirections[static_cast<std::size_t>(direction - 1)]);
}

std::vector<std::string> NoteLines(const MapPage& page, int width) {
  std::vector<std::string> lines;
  constexpr std::string_view kBetween = "   ";
  for (const MapNote& note : page.notes) {
    const std::string words = Note(page, note);
    // Notes are packed greedily in order: with width 79, a line of 40 characters takes a note of
    // 36 (40 + 3 + 36 = 79), while one of 37 starts a new line.
    if (!lines.empty() &&
        lines.back().size() + kBetween.size() + words.size() <= static_cast<std::size_t>(width)) {
      lines.back() += std::string(kBetween) + words;
    } else {
      // A note longer than the width is cut at the width and does not wrap onto the next line.
      lines.push_back(words.substr(0, static_cast<std::size_t>(width)));
    }
  }
  return lines;
}

std::string PageHeading(int page) {
  return std::to_string(page) + ". " + Plain(kPageNames[static_cast<std::size_t>(page - 1)]);
}

std::string PageInWords(const MapPage& page) {
  // After the heading come one line per room, in the page's room order.
  std::string words = PageHeading(page.number) + Plain(msg::MapInWords);
  for (const MapRoom& room : page.rooms) {
    std::string ways = WaysOf(page, room.room);
    // A room whose ways the page shows none of still gets a line.
    if (ways.empty()) ways = Plain(msg::MapNoWaysKnown);
    words += "\n" + MapTitle(room.room, room.lit) + ": " + ways + ".";
    if (room.here) words += " " + Plain(msg::MapYouAreHere);
  }
  return words;
}

}  // namespace kob::help
