// The timed events of particular rooms: the quarter to three, the doorman of room 13, the
// boxer, the fruit's illness, Alan's return to room 40, the ice of room 47, Mavis at the
// player's heels, the tailor and the body, the town's search after the killing, and room 34.
#include <string_view>

#include "core/state.h"
#include "core/table.h"
#include "kob/msg/characters.h"
#include "kob/msg/clues.h"
#include "kob/names.h"
#include "story/characters.h"
#include "story/describe.h"
#include "story/score.h"
#include "story/tick_steps.h"
#include "text/printer.h"
#include "world/met.h"
#include "world/objects.h"
#include "world/puzzles.h"
#include "world/where.h"

namespace kob::story {
namespace {

// Moves the player without a description; the status line shows the new room.
void PutPlayerIn(Byte room) {
  game.CurrentRoom = room;
  StatusLine();
}

// The search for the postman as the player hears it, tick by tick after the killing: from the
// sixth it goes down into the beach cave if the lever has not shut it, and from the ninth the
// town finds whatever it can reach (BodySearch). The third tick has its own line.
struct SearchHeard {
  std::string_view caveOpen, caveShut;
};
const Table<SearchHeard, 1, 9> kSearchHeard{{{
    {msg::SearchTick1, msg::SearchTick1},
    {msg::SearchTick2, msg::SearchTick2},
    {},
    {msg::SearchTick4, msg::SearchTick4},
    {msg::SearchTick5, msg::SearchTick5},
    {msg::SearchTick6Open, msg::SearchTick6Shut},
    {msg::SearchTick7, msg::SearchTick7},
    {msg::SearchTick8Open, msg::SearchTick8Shut},
    {msg::SearchTick9, msg::SearchTick9},
}}};

void HearTheSearch() {
  if (!kSearchHeard.Holds(game.BodyTimer)) return;  // after the ninth it goes on unheard
  const SearchHeard& heard = kSearchHeard[game.BodyTimer];
  const bool caveOpen = game.ExitNorth[room::SandyCave] == room::Rocks;
  const std::string_view line = caveOpen ? heard.caveOpen : heard.caveShut;
  if (!line.empty()) text::PrintLine(line);
}

}  // namespace

// At 2:45 in the afternoon, in the village's open air (rooms 1 to 14).
void QuarterToThree() {
  if (game.CurrentRoom < 15 && world::IsOutdoors() && play.ClockMinute == 45 &&
      play.ClockHour == 2) {
    text::Print3L(msg::QuarterToThree1, msg::QuarterToThree2, msg::QuarterToThree3);
    world::NoteSight(Sight::HeardTheDrownedBell);
  }
}

// Nobody stays in room 13 without the uniform: the player is back in room 12 before the
// next prompt, undescribed.
void Room13Doorman() {
  if (game.CurrentRoom != room::PoliceStation || game.ObjectHeld[object::Uniform] == kWorn) return;
  text::PrintLine(msg::Room13ThrownOut);
  world::NoteSight(Sight::TurnedAwayByPolice);
  game.PreviousRoom = room::StationRoad;
  if (game.MavisWandering == 1) game.MavisRoom = room::StationRoad;
  PutPlayerIn(room::StationRoad);
}

// The boxer counts the player's ticks in room 29, across visits, and at the third throws
// him out into room 6.
void Boxer() {
  if (game.CurrentRoom == room::BoxingRing && game.BoxerState == 0) {
    game.BoxerCount += 1;
    text::PrintLine(msg::BoxerSquaresUp);
  }
  if (game.CurrentRoom == room::BoxingRing && game.BoxerState == 0 && game.BoxerCount == 3) {
    text::PrintLine(msg::BoxerThrowsYouOut);
    PutPlayerIn(room::ClubLobby);
    game.BoxerCount = 0;
  }
}

// The fruit of room 24 works through the counter 1 to 18; room 18 cures it.
void Illness() {
  if (game.GuardStep == 0 || game.GuardStep >= 18) return;
  game.GuardStep += 1;
  if (game.CurrentRoom == room::CustomersLoo) {
    game.PuzzleScore[puzzle::IllInLoo] = 50;
    text::PrintLine(msg::IllnessCured);
    game.GuardStep = 0;
  }
  if (game.GuardStep == 4) text::PrintLine(msg::IllnessSymptom1);
  if (game.GuardStep == 8) text::PrintLine(msg::IllnessSymptom2);
  if (game.GuardStep == 12) text::PrintLine(msg::IllnessSymptom3);
}

// Alan, left behind by the magic word, turns up in room 40 early on a morning.
void AlanBackInRoom40() {
  if (game.CurrentRoom != room::PaddedCell || game.DayClock != 2 || game.AlanState != 3) return;
  text::PrintLine(msg::AlanBackInRoom40);
  game.AlanState = 1;
}

// Without the spiked boots nobody keeps his feet on the glacier: the player slides back down
// to room 44, which is described as he lands.
void Room47Ice() {
  if (game.CurrentRoom != room::OnTheGlacier || game.ObjectHeld[object::Boots] == kWorn) return;
  text::PrintLine(msg::Room47Slip);
  world::NoteSight(Sight::SlidOffTheGlacier);
  game.CurrentRoom = room::FootOfGlacier;
  story::DescribeRoom();
  StatusLine();
}

// Mavis, following the player, will not go into rooms 10 and 15, stays in the boxer's
// gym, and drives the tailor from his shop.
void MavisFollowing() {
  if (game.MavisWandering != 1) return;
  if (game.CurrentRoom == room::PinkParlour) {
    game.CurrentRoom = room::SpondoLane;
    game.MavisRoom = room::SpondoLane;
    text::PrintLine(msg::CowRefusesRoom10);
    StatusLine();
  }
  if (game.CurrentRoom == room::Greengrocers) {
    game.MavisRoom = room::HighStreet;
    game.CurrentRoom = room::HighStreet;
    text::PrintLine(msg::CowRefusesRoom15);
    StatusLine();
  }
  if (game.CurrentRoom == room::BoxingRing) {
    text::PrintLine(msg::CowStaysInRoom29);
    game.MavisRoom = room::ClubLobby;
    game.MavisWandering = 0;
  }
  if (game.CurrentRoom == room::TailorsShop && game.TailorState == 0) {
    text::PrintLine(msg::CowScaresTailor);
    game.TailorState = 255;
  }
}

void TailorAndBody() {
  if (game.CurrentRoom != room::TailorsShop || game.TailorState != 0) return;
  if (world::Carried(object::Body) || game.ObjectRoom[object::Body] == room::TailorsShop) {
    TailorSeesBody();
    text::EmptyLine();
  }
}

// The ticks since the killing; at the third the village starts to wonder, and at each of the
// others up to the ninth the player hears how close its search has come.
void BodyTimer() {
  if (game.PostmanDead == 1 && game.BodyTimer < 10) {
    game.BodyTimer += 1;
    if (!play.GameOver) HearTheSearch();
  }
  if (game.BodyTimer == 3) text::PrintLine(msg::PostmanMissed);
}

// Room 34 is deadly to unprotected ears.
void Room34Noise() {
  if (game.CurrentRoom != room::CliffTop || game.ObjectHeld[object::Earmuffs] == kWorn) return;
  text::Print3L(msg::Room34Fatal1, msg::Room34Fatal2, msg::Room34Fatal3);
  play.GameOver = true;
}

}  // namespace kob::story
