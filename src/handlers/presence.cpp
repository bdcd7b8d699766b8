// The presence rules: plain conditions on the player's room and the characters' state.
// Several people stand at an exit that a puzzle opens, so a closed exit (a 0 in the exit
// table) is how they know they are still needed there.
#include "handlers/presence.h"

#include "core/state.h"
#include "kob/names.h"
#include "story/describe.h"
#include "world/where.h"

namespace kob::handlers {
bool PostmanWalksHere() {
  return game.PostmanStep >= 1 && game.PostmanStep <= 31 &&
         game.PostmanRoute[game.PostmanStep] == game.CurrentRoom;
}

bool PostmanHere() {
  return PostmanWalksHere() && game.PostmanDead == 0;
}

bool AlanHere() {
  return game.AlanState == 1;
}

bool ThiefHere() {
  return game.ThiefState == 3 || (world::PlayerIn(room::TopOfTheRock) && game.ThiefState == 0);
}

bool MavisHere() {
  return game.MavisRoom == game.CurrentRoom;
}

// Grog sits in the fruit cave (step 0), rests in room 1 or 30 (the step is the room), or
// walks his rounds, when GorillaRoom holds the room he is in.
bool GorillaHere() {
  return (game.GorillaStep == 0 && world::PlayerIn(room::FruitCave)) ||
         game.GorillaStep == game.CurrentRoom ||
         (game.GorillaRoom == game.CurrentRoom && game.GorillaRoom > 1);
}

bool PirateHere() {
  return world::PlayerIn(room::PiratesCellar) && game.PirateState == 0;
}

bool RatsHere() {
  return world::PlayerIn(room::LakeShore) && game.ExitEast[room::LakeShore] == 0;
}

bool ErnieHere() {
  return world::PlayerIn(room::DeckchairBeach) && game.ErnieState < 2;
}

bool ElvesHere() {
  return world::PlayerIn(room::WordMarket);
}

bool GuardOnPatrolHere() {
  return game.GuardRoom == game.CurrentRoom && game.GuardRoom > 1;
}

bool GuardInRoom32Here() {
  return world::PlayerIn(room::Guardroom) && game.ExitUp[room::Guardroom] == 0;
}

bool TailorHere() {
  return world::PlayerIn(room::TailorsShop) && game.TailorState == 0;
}

bool WalrusAndWolfHere() {
  return world::PlayerIn(room::MolveraneZoo) && game.WalrusWolfGone == 0;
}

bool TermiteHere() {
  return world::PlayerIn(room::CliffTop) && game.ExitNorth[room::CliffTop] == 0;
}

// From the headland (35) the troll is seen and heard down in his cave, until the password
// sends him off for good.
bool TrollHere() {
  return (world::PlayerIn(room::Headland) || world::PlayerIn(room::TrollsCave)) &&
         game.TrollGone == 0;
}

bool BoxerHere() {
  return world::PlayerIn(room::BoxingRing) && game.BoxerState == 0;
}

// Only the uniformed get past the front door, and the sergeant never leaves his crossword.
bool SergeantHere() {
  return world::PlayerIn(room::PoliceStation);
}

}  // namespace kob::handlers
