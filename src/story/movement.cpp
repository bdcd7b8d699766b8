// Moving the player from room to room, and refusing the ways that are not there.
#include "story/movement.h"

#include "kob/msg/movement.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/met.h"
#include "world/where.h"

namespace kob::story {

// A player who walks into a room and stays to see it has been there, even if the next tick
// carries him off before the prompt (the ice of the glacier): the way and the room are noted
// now. A way that kills on arrival, or a slide that gives way, leaves nothing to note.
void MoveToRoom(Byte room) {
  game.CurrentRoom = room;
  DescribeRoom();
  if (game.CurrentRoom == room && !play.GameOver) world::NoteWhatThePlayerMeets();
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
