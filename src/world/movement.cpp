// Moving the player from room to room, and refusing the ways that are not there.
#include "world/movement.h"

#include "kob/messages.h"
#include "text/printer.h"
#include "world/describe.h"

namespace kob::world {

void MoveToRoom(Byte room) {
  game.CurrentRoom = room;
  DescribeRoom();
}

void NoExit() {
  text::PrintLine(msg::CannotGoThatWay);
  int exits = CountExits();
  text::PrintText(msg::OnlyWaysLeadIn);
  if (exits == 0) {
    text::PrintLine(msg::NoWayOutEnding);
  } else {
    ListExits();
  }
  play.Handled = 1;
}

}  // namespace kob::world
