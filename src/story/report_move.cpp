// A character coming into or leaving the player's room, with the way he takes as seen from
// where the player stands.
#include <string>

#include "core/state.h"
#include "kob/msg/characters.h"
#include "story/characters.h"
#include "text/printer.h"
#include "world/map.h"

namespace kob::story {
namespace {

// The way between the player's room and `other`: up and down have an arriving and a
// leaving form; a horizontal way has one phrase (the last exit that leads there wins); a
// doorway (in or out) gets its closing words; any other arrival is led in with "from".
std::string Direction(int other, bool arriving) {
  int room = game.CurrentRoom;
  if (game.ExitUp[room] == other) return std::string(arriving ? msg::FromAbove : msg::Upwards);
  if (game.ExitDown[room] == other) return std::string(arriving ? msg::FromBelow : msg::Downwards);
  std::string_view d;
  if (game.ExitNorth[room] == other) d = msg::WayNorth;
  if (game.ExitSouth[room] == other) d = msg::WaySouth;
  if (game.ExitEast[room] == other) d = msg::WayEast;
  if (ExitWest[room] == other) d = msg::WayWest;
  if (ExitIn[room] == other) d = msg::WayIn;
  if (ExitOut[room] == other) d = msg::WayOut;
  if (ExitIn[room] == other || ExitOut[room] == other)
    return std::string(d) + std::string(msg::WayInOutClosing);
  if (arriving) return std::string(msg::ArrivalLead) + std::string(d);
  return std::string(d);
}

}  // namespace

void ReportCharacterMove(int fromRoom, int toRoom, std::string_view arriveText,
                         std::string_view arriveTail, std::string_view leaveText,
                         std::string_view leaveTail) {
  if (fromRoom == toRoom) return;
  int other = 0;
  bool arriving = false;
  if (game.CurrentRoom == fromRoom) other = toRoom;
  if (game.CurrentRoom == toRoom) {
    arriving = true;
    other = fromRoom;
  }
  if (other <= 0 || !RoomTable::Holds(game.CurrentRoom)) return;
  std::string d = Direction(other, arriving);
  text::Print3L(arriving ? arriveText : leaveText, d, arriving ? arriveTail : leaveTail);
}

}  // namespace kob::story
