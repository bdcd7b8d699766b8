// WAVE: the flag, the mirror in the laser tunnel, the bell, the pig, the wand before Alan,
// the gristle and the cheese.
#include "handlers/wave.h"

#include "core/state.h"
#include "handlers/ring.h"
#include "kob/msg/objects.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/world_text.h"
#include "story/describe.h"
#include "text/printer.h"

namespace kob::handlers {
namespace {

using text::PrintLine;
using text::PrintText;

bool Waving(int object) {
  return play.CommandObject == object;
}

// Alan cannot take his eyes off Madame Spondo's wand. The word he mutters in his trance
// opens the trapdoor under his bed, and the player drops into the button room below.
void WaveTheWand() {
  if (game.AlanState == 1) {
    PrintText(msg::WaveWandTrance);
    if (game.CurrentRoom == 40) {
      game.PuzzleScore[6] = 75;
      PrintText(msg::WaveWandTrapdoor);
      game.CurrentRoom = 41;
      game.PreviousRoom = 41;
      story::DescribeRoomBody();
    }
  } else {
    PrintText(msg::WaveWandNothing);
  }
  text::EmptyLine();
}

// What waving does to whoever is watching.
void WaveAtTheWatchers() {
  int room = game.CurrentRoom;
  if (Waving(24)) {
    if (room == 44) PrintLine(msg::WaveGristleBuzzards);
    if (room == 7) PrintLine(msg::WaveGristleAviary);
  }
  if (Waving(32) && room == 30 && game.ExitEast[30] == 0) PrintLine(msg::WaveCheeseRats);
}

}  // namespace

void Wave() {
  if (play.CommandObject > 0) {
    text::Print3L(msg::WaveOpen, worldtext::ObjectNoun[play.CommandObject], msg::WaveClose);
  }
  if (Waving(2)) PrintLine(msg::WaveFlag);
  if (Waving(13) && game.CurrentRoom == 37 && game.Room37Boom == 0) {
    game.PuzzleScore[26] = 60;
    PrintLine(msg::WaveMirrorBoom);
    game.Room37Boom = 1;
  }
  if (Waving(31)) Ring();
  if (Waving(39)) PrintLine(msg::WavePig);
  if (Waving(17)) WaveTheWand();
  if (play.CommandObject == 0) PrintLine(msg::NotCarryingThat);
  WaveAtTheWatchers();
  play.Handled = 1;
}

}  // namespace kob::handlers
