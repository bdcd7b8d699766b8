// The body of a room's description: its own lines, Grog and the security guard.
#include <string>

#include "core/state.h"
#include "kob/msg/describe.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/where.h"

namespace kob::story {
namespace {

// The room's three lines; room 48 has its own text once Grog has torn the hatch open.
void RoomLines(int room) {
  if (room == 48 && game.GorillaState == 4) {
    text::PrintText(msg::Room48AfterGrog);
    return;
  }
  for (int line = 1; line <= 3; ++line) {
    // The blank joins the line's last word, so that word and blank wrap together and no
    // screen row begins with a blank.
    std::string_view text = RoomLine(room, line);
    if (!text.empty()) text::PrintText(std::string(text) + " ");
  }
}

// Grog waiting in room 1 or room 30, where his step is the room's number.
void GrogWaiting(int room) {
  if (room != game.GorillaStep) return;
  if (room == 1) text::PrintText(msg::GrogWaitsInRoom1);
  if (room == 30) text::PrintText(msg::GrogWaitsInRoom30);
}

// Grog on his walk from room 28 to room 48.
void GrogWalking(int room) {
  if (room != game.GorillaRoom || game.GorillaRoom <= 1) return;
  if (game.GorillaState != 4) text::PrintText(msg::GrogIsHere);
  if (room == 23 && game.ExitDown[23] == 0 && game.GorillaStep > 58)
    text::PrintText(msg::GrogAtTheHatch);
  if (room == 28) text::PrintText(msg::GrogInRoom28);
  if (room == 48)
    text::PrintText(game.GorillaState == 4 ? msg::GrogRestsInRoom48 : msg::GrogInRoom48);
}

}  // namespace

void DescribeRoomBody() {
  if (game.MavisWandering == 1) game.MavisRoom = game.CurrentRoom;
  if (world::IsDark()) {
    text::PrintText(msg::DescribeAllDark);
    return;
  }
  int room = game.CurrentRoom;
  RoomLines(room);
  GrogWaiting(room);
  GrogWalking(room);
  if (room == game.GuardRoom && game.GuardRoom > 1) text::PrintText(msg::GuardIsHere);
}

}  // namespace kob::story
