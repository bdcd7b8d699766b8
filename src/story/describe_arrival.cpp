// The events of arriving in a room: the ways that do something to the traveller, the
// sequence of room 19, the deadly rooms, and what happens once the room has been seen.
#include "core/state.h"
#include "kob/msg/clues.h"
#include "kob/msg/describe.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "story/characters.h"
#include "story/describe_steps.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/met.h"
#include "world/objects.h"

namespace kob::story {

const Table<std::string_view, 2, 6> Room19Words{
    {msg::Room19Word2, msg::Room19Word3, msg::Room19Word4, msg::Room19Word5, msg::Room19Word6}};

namespace {

// Down the slide from room 19: the third ride, or the first with a dead postman or a cow
// on board, breaks it and leaves the player where he started.
void SlideDown() {
  game.SlideCount += 1;
  if (game.PostmanDead == 1 || game.MavisWandering == 1) game.SlideCount = 3;
  if (game.SlideCount == 3) {
    text::PrintLine(msg::SlideGivesWay);
    game.ExitDown[room::SlideHouse] = 0;
    game.CurrentRoom = room::SlideHouse;
  } else {
    text::PrintLine(msg::SlideRide);
  }
}

// The climb from room 33 into room 34, too narrow for the aqualung.
void ClimbToRoom34() {
  text::PrintText(msg::ClimbIntoRoom34);
  if (game.ObjectHeld[object::Aqualung] != kNotHeld) {
    text::PrintText(msg::AqualungFallsBack);
    game.ObjectRoom[object::Aqualung] = room::Guardroom;
    game.ObjectHeld[object::Aqualung] = kNotHeld;
  }
}

}  // namespace

void WayEvents() {
  int p = game.PreviousRoom, r = game.CurrentRoom;
  if (p == 1 && r != 1 && game.GorillaStep == 1) {
    game.GorillaStep = 30;
    text::PrintLine(msg::GrogLeavesRoom1);
  }
  if (p == 47 && r == 44) text::PrintLine(msg::WayFrom47To44);
  if (p == 19 && r == 23) SlideDown();
  if (p == 41 && r == 42) text::PrintLine(msg::SlideRide);
  if (p == 36 && r == 35 && game.TrollGone == 0) text::PrintLine(msg::PastTheTroll);
}

bool Room19Sequence() {
  if (game.CurrentRoom != room::SlideHouse || game.BoxerState < 2 || game.BoxerState > 6)
    return false;
  text::Print3(msg::Room19WordOpening, Room19Words[game.BoxerState], msg::Room19WordClosing);
  if (game.BoxerState == 6) {
    text::PrintLine(msg::Room19Fatal);
    play.GameOver = true;
    return true;
  }
  text::Print2(msg::Room19ThrownOut1, msg::Room19ThrownOut2);
  text::Print3L(msg::Room19NextWordOpening, Room19Words[game.BoxerState + 1], ".");
  if (game.BoxerState == 2) text::PrintLine(msg::BoxerCountsRounds);  // after round one
  if (game.BoxerState == 4) text::PrintLine(msg::BoxerWantsTheBell);  // after round three
  game.BoxerState += 1;
  game.CurrentRoom = room::MolveraneZoo;
  return true;
}

void ArrivalEvents() {
  int p = game.PreviousRoom, r = game.CurrentRoom;
  if (p == 30 && r == 32 && game.TripwireSprung == 0) {
    text::PrintLine(msg::TripwireSprung);
    game.TripwireSprung = 1;
  }
  if (p != r && game.ThiefState == 3) text::PrintLine(msg::ThiefCallsAfterYou);
  if (r == 34 && p == 33) ClimbToRoom34();
  if (r == 23 && game.GuardRoom == 0) {
    text::PrintLine(msg::GuardFirstSeen);
    game.GuardRoom = 1;
  }
  if (r == 38 && game.Room37Boom == 0) {
    text::PrintLine(msg::Room38Fatal);
    play.GameOver = true;
  }
  if (p == 26 && r == 50) {
    text::Print3L(msg::Room50Fatal1, msg::Room50Fatal2, msg::Room50Fatal3);
    play.GameOver = true;
    // The forcefield throws you through the rock into the sea, and never on to the thief's
    // rock: the status line keeps the cave where you walked into it.
    game.CurrentRoom = room::BlueCave;
  }
}

void TakeChampagne() {
  if (game.CurrentRoom != room::TemperanceCorner || !world::Carried(object::Champers)) return;
  text::Print3L(msg::ChampagneTakenOpening, worldtext::ObjectNoun[object::Champers],
                msg::ChampagneTakenClosing);
  game.ObjectHeld[object::Champers] = kNotHeld;
  game.ObjectRoom[object::Champers] = 0;
}

// The troll's welcome on the way down into room 36, with the names of his makers.
void TrollSpeech() {
  if (game.CurrentRoom != room::TrollsCave || game.PreviousRoom == room::TrollsCave ||
      game.TrollGone != 0)
    return;
  text::PrintLine(msg::TrollSpeech1);
  text::Print2(msg::TrollSpeech2, msg::TrollSpeech3);
  text::Print3L(msg::TrollSpeech4, run.AuthorLine, msg::TrollSpeech5);
  text::Print3L(msg::TrollSpeech6, "4.03", msg::TrollSpeech7);
  world::NoteSight(Sight::TrollSpoke);
}

void GrogTakesKey() {
  if (!world::Carried(object::Key) || game.CurrentRoom != room::FruitCave || game.GorillaStep != 0)
    return;
  text::PrintLine(msg::GrogTakesKey);
  world::NoteSight(Sight::GrogTookTheKey);
  game.ObjectHeld[object::Key] = kNotHeld;
  game.ObjectRoom[object::Key] = room::SandyCave;
}

bool CowInSortingOffice() {
  if (game.CurrentRoom != room::PostOffice || game.MavisWandering != 1) return false;
  text::PrintLine(msg::CowInSortingOffice);
  story::Room17Alarm();
  return true;
}

void ThiefFollows() {
  if (game.ThiefState != 3) return;
  if (game.PreviousRoom == game.CurrentRoom) {
    text::PrintLine(msg::ThiefDemandsAgain);
  } else {
    text::Print3L(msg::ThiefFatal1, msg::ThiefFatal2, msg::ThiefFatal3);
    play.GameOver = true;
  }
}

// The alarm that the tripwire set off, and the din of the vault; the earmuffs shut it out.
void Noise() {
  if (game.ObjectHeld[object::Earmuffs] == kWorn) return;
  int r = game.CurrentRoom;
  if (r == 30 && game.TripwireSprung == 1) text::PrintLine(msg::Room30AlarmBell);
  if (r == 32 || r == 33) {
    world::NoteSight(Sight::TermiteHeard);
    text::PrintText(msg::Room32Din);
    if (r == 33) text::PrintText(msg::Room33Din);
    text::EmptyLine();
  }
}

// Stepping out into the rain, or in out of it.
void Weather() {
  if (game.RainState != 1 || !RoomTable::Holds(game.PreviousRoom)) return;
  bool outHere = RoomKind[game.CurrentRoom] == kOutdoors;
  bool outBefore = RoomKind[game.PreviousRoom] == kOutdoors;
  if (outHere && !outBefore) text::PrintLine(msg::ArriveInRain);
  if (!outHere && outBefore) text::PrintLine(msg::ArriveOutOfRain);
}

}  // namespace kob::story
