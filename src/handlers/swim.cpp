// SWIM and PADDLE: across the lake between rooms 30 and 49, and water elsewhere.
#include "handlers/swim.h"

#include "core/state.h"
#include "kob/msg/swim.h"
#include "story/describe.h"
#include "story/score.h"
#include "text/printer.h"
#include "world/objects.h"

namespace kob::handlers {
namespace {

using text::PrintLine;
using text::PrintText;

// The Promenade, the beach, the Rocks and the cliff top look out on the sea, which nobody
// here swims in.
bool IsSeasideRoom(int room) {
  return room == 20 || room == 21 || room == 22 || room == 34;
}

// Out from the shore of room 30: the aqualung must be worn and the body left behind.
void SwimOut() {
  PrintLine(msg::SwimOut);
  if (world::Carried(25)) PrintLine(msg::SwimBodyDragsDown);
  if (game.ObjectHeld[19] != kWorn || world::Carried(25)) {
    play.GameOver = true;
    return;
  }
  if (world::Carried(12)) {
    PrintText(msg::SwimTorchLost);
    game.ObjectRoom[12] = 30;
    game.ObjectHeld[12] = kNotHeld;
  }
  PrintLine(msg::SwimArrivesFarShore);
  game.CurrentRoom = 49;
  story::DescribeRoom();
}

// Back from room 49 to room 30, where a resting gorilla is woken and sets off.
void SwimBack() {
  game.PuzzleScore[20] = 75;
  PrintText(msg::SwimBack);
  game.CurrentRoom = 30;
  if (game.GorillaStep == 30) {
    PrintText(msg::SwimBackWakesGorilla);
    game.GorillaStep = 49;
  }
  PrintLine(msg::SwimBackClose);
  story::StatusLine();
}

}  // namespace

void Swim() {
  int room = game.CurrentRoom;
  if (IsSeasideRoom(room)) PrintLine(msg::SwimInTheSea);
  if (room != 49 && room != 30 && !IsSeasideRoom(room)) {
    PrintLine(msg::SwimNoWater);
  } else {
    if (room == 30) SwimOut();
    if (room == 49) SwimBack();  // not straight after crossing: room was 30 then
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
