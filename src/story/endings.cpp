// What follows the postman's killing: the tailor's shock, the alarm of the sorting office,
// the search for the body and the ending in which the player is caught with it; and the
// fruit's slow revenge.
#include <string>

#include "core/state.h"
#include "kob/msg/characters.h"
#include "kob/names.h"
#include "story/characters.h"
#include "story/score.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"

namespace kob::story {
namespace {

// The pieces of the caught ending that say where the body was found.
std::string_view WhereTheBodyWas() {
  if (game.CurrentRoom == room::PiratesCellar && game.ObjectHeld[object::Body] == kBuried)
    return msg::CaughtBodyBuried;
  if (game.ObjectRoom[object::Body] == game.CurrentRoom || world::Carried(object::Body))
    return msg::CaughtBodyHere;
  return msg::CaughtBodyElsewhere;
}

// Whether the searchers miss a body in `room`: they never look in the dark places under
// the ground, except the cellars of rooms 40 to 43.
bool HiddenFromSearch(int room) {
  if (!RoomTable::Holds(room)) return true;  // a body in no room cannot be found
  return RoomKind[room] == kUnderground && (room < 40 || room > 43);
}

void EndTheGame() {
  play.GameOver = true;
  play.CommandLine.Clear();
  play.VerbKey.Clear();
}

}  // namespace

void CaughtEnding() {
  if ((game.CurrentRoom == room::Guardroom || game.CurrentRoom == room::PaintedStairwell) &&
      play.GuardAlerted == 0)
    return;
  text::PrintText(msg::CaughtOpening);
  text::PrintText(WhereTheBodyWas());
  text::PrintText(msg::CaughtMiddle);
  if (play.GuardAlerted == 1 && game.GuardRoom != game.CurrentRoom)
    text::PrintText(msg::CaughtGuardElsewhere);
  text::PrintLine(msg::CaughtClosing);
  EndTheGame();
  play.Caught = true;
}

void TailorSeesBody() {
  text::PrintText(msg::TailorSeesBody);
  std::string words(msg::TailorKnewHimLead);
  words += game.PostmanName.View().substr(0, 3);
  words += msg::TailorKnewHimClosing;
  text::PrintText(words);
  game.TailorState = 255;
}

void Room17Alarm() {
  text::PrintText(msg::SortingOfficeAlarm);
  if (game.ObjectRoom[object::Body] == room::PostOffice || world::Carried(object::Body)) {
    std::string words(msg::SortingOfficeNamesHim);
    words += game.PostmanName.View();
    words += msg::SortingOfficeNameClosing;
    text::PrintText(words);
    text::PrintText(msg::SortingOfficeWhistle);
    text::PrintLine("PEEEEP!!");
    CaughtEnding();
    return;
  }
  text::PrintLine(msg::SortingOfficeThrowsYouOut);
  game.CurrentRoom = room::PostOfficeRow;
  game.MavisRoom = room::PostOfficeRow;
  StatusLine();
}

void BodySearch() {
  if (game.PostmanDead != 1 || game.BodyTimer <= 8) return;
  if (game.ExitNorth[room::SandyCave] == room::Rocks) {
    CaughtEnding();
    return;
  }
  if (game.ExitNorth[room::SandyCave] != 0) return;
  if (world::Carried(object::Body) && !HiddenFromSearch(game.CurrentRoom)) CaughtEnding();
  if (game.ObjectHeld[object::Body] == kNotHeld && !HiddenFromSearch(game.ObjectRoom[object::Body]))
    CaughtEnding();
}

void IllnessDeath() {
  if (game.GuardStep != 18) return;
  EndTheGame();
  text::PrintLine(msg::IllnessDeathLine);
}

}  // namespace kob::story
