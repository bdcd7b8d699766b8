// Moving the player from room to room, and refusing the ways that are not there.
#include "story/movement.h"

#include "kob/msg/movement.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/where.h"

namespace kob::story {

void MoveToRoom(Byte room) {
  game.CurrentRoom = room;
  DescribeRoom();
}

void NoExit() {
  text::PrintLine(msg::CannotGoThatWay);
  int exits = world::CountExits();
  text::PrintText(msg::OnlyWaysLeadIn);
  if (exits == 0) {
    text::PrintLine(msg::NoWayOutEnding);
  } else {
    world::ListExits();
  }
  play.Handled = 1;
}

}  // namespace kob::story
