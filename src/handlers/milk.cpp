// MILK: Mavis gives milk, and after a ride in the Tube, cheese.
#include "handlers/milk.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/world_text.h"
#include "text/printer.h"

namespace kob::handlers {
namespace {

using text::PrintLine;

// What Mavis gives is put down here, and so is with the player no longer, wherever a restored
// game had it.
void PutDownHere(int object) {
  game.ObjectRoom[object] = game.CurrentRoom;
  game.ObjectHeld[object] = kNotHeld;
}

// MilkState: 1 milk given, 3 churned by the Tube, 4 cheese given.
void MilkMavis() {
  if (game.MilkState == 1 || game.MilkState == 4) PrintLine(msg::MilkWasted);
  if (game.MilkState == 0) {
    game.PuzzleScore[2] = 25;
    text::Print3L(msg::MilkArticle, worldtext::ObjectNoun[22], msg::MilkFromMavis);
    game.MilkState = 1;
    PutDownHere(22);
    play.ItObject = 22;
  }
  if (game.MilkState == 3) {
    game.PuzzleScore[3] = 25;
    PrintLine(msg::MilkCheese);
    game.MilkState = 4;
    play.ItObject = 32;
    PutDownHere(32);
  }
  // Cheese on the lake shore, however it got there, is more than the rats can bear.
  if (game.ObjectRoom[32] == 30 && game.ExitEast[30] == 0) {
    game.PuzzleScore[21] = 100;
    PrintLine(msg::MilkRatsLeave);
    game.ExitEast[30] = 32;
  }
}

}  // namespace

void Milk() {
  if (game.MavisRoom == game.CurrentRoom) {
    MilkMavis();
  } else {
    PrintLine(msg::MilkNoCow);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
