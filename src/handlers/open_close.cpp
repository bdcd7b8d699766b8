// OPEN, UNLOCK, CLOSE and SHUT: the iron door of the sewer, the hatch of the sandy cave, the
// Mayor's safe, the sorting office and the china pig.
#include "handlers/open_close.h"

#include <string_view>

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "parser/word_tests.h"
#include "text/printer.h"
#include "world/objects.h"

namespace kob::handlers {
namespace {

using text::PrintLine;

// GorillaState: the hatch of room 23.
constexpr Byte kHatchUnfound = 0, kHatchShut = 1, kHatchOpen = 2, kHatchWrecked = 4;

bool IronDoorOpen() {
  return game.ExitSouth[25] == 26;
}

// "OPEN X WITH Y" names a carried Y: the instrument for a door that needs one.
void NotWith(std::string_view opening) {
  text::Print3L(opening, play.ObjectName[play.CommandObject], "!");
}

// The sewer's iron door, unlocked by the key of the green swap.
void OpenIronDoor() {
  if (IronDoorOpen()) PrintLine(msg::OpenDoorAlreadyOpen);
  if (game.ExitSouth[25] == 0 && play.CommandObject == 10) {
    game.PuzzleScore[15] = 100;
    text::Print3L(msg::OpenDoorUnlocked1, msg::OpenDoorUnlocked2, msg::OpenDoorUnlocked3);
    game.ExitSouth[25] = 26;
  }
  if (game.ExitSouth[25] == 0 && play.CommandObject == 0) parser::AskWhichObject();
  if (game.ExitSouth[25] == 0 && play.CommandObject > 0 && play.CommandObject != 10) {
    NotWith(msg::OpenDoorCannotOpen);
  }
}

// The hatch under the sand, once dug up, needs the crowbar. Each test reads the hatch as it
// is by then, so the crowbar's success is not followed by a complaint that it is still shut.
void OpenHatch() {
  if (game.GorillaState == kHatchOpen) PrintLine(msg::OpenHatchAlreadyOpen);
  if (game.GorillaState == kHatchShut && play.CommandObject == 45) {
    PrintLine(msg::OpenHatchOpens);
    game.GorillaState = kHatchOpen;
    game.ExitDown[23] = 48;
  }
  if (game.GorillaState == kHatchShut) {
    if (play.CommandObject == 0) parser::AskWhichObject();
    if (play.CommandObject > 0 && play.CommandObject != 45) NotWith(msg::OpenHatchCannotOpen);
  }
  if (game.GorillaState == kHatchUnfound) PrintLine(msg::OpenWhichHatch);
}

// The Mayor's safe opens only to the bomb; the mirror (13) lies in it, in no room, until the
// player takes it out. Once the mirror is out, carried or put down anywhere, the safe has
// plainly been opened and says so.
void OpenSafe() {
  bool mirrorInSafe = game.ObjectRoom[13] == 0 && !world::Carried(13);
  if (mirrorInSafe || game.ExitUp[32] == 0) PrintLine(msg::OpenSafeCombination);
  if (!mirrorInSafe) PrintLine(msg::OpenSafeAlreadyOpen);
}

}  // namespace

void Open() {
  if (parser::CommandContains(" PIG")) {
    bool pigHere = world::LiesHere(39) || world::Carried(39);
    PrintLine(pigHere ? msg::OpenPigSlot : msg::OpenPigNotHere);
    play.Handled = 1;
    return;
  }
  int room = game.CurrentRoom;
  if (room == 25) OpenIronDoor();
  if (room == 23) OpenHatch();
  if (room == 32) OpenSafe();
  if (room == 17) PrintLine(msg::OpenSortingOffice);
  if (room != 17 && room != 25 && room != 32 &&
      !(room == 23 && game.GorillaState != kHatchWrecked)) {
    text::RefuseAction(msg::OpenStem);
  }
  play.Handled = 1;
}

void Close() {
  int room = game.CurrentRoom;
  if (room == 25 && IronDoorOpen()) PrintLine(msg::CloseDoorTooHeavy);
  if (room == 23) {
    if (game.GorillaState == kHatchOpen) {
      if (game.GorillaRoom == 48) {
        PrintLine(msg::CloseGrogObjects);
      } else {
        PrintLine(msg::CloseHatchShut);
        game.GorillaState = kHatchShut;
        game.ExitDown[23] = 0;
      }
    } else if (game.GorillaState == kHatchWrecked) {
      text::RefuseAction("clos");
    } else {
      PrintLine(msg::CloseAlreadyShut);
    }
  }
  if (room != 23 && !(room == 25 && IronDoorOpen())) text::RefuseAction("clos");
  play.Handled = 1;
}

}  // namespace kob::handlers
