// Whether a thing can still be had: the places the player can never come back to.
#include "world/reach.h"

#include "core/state.h"
#include "kob/names.h"
#include "world/puzzles.h"

namespace kob::world {
namespace {

bool InTheNest(int room) {
  return room == room::BuzzardsNest || room == room::OnTheGlacier;
}

// The gristle is the only ticket up to the nest: dropped at the foot of the glacier, the
// buzzards carry it and the player up, and it stays up there unless he brings it down again.
// (Gristle shut in the police station or left on the thief's rock is not counted: a dead end
// missed is better than one announced wrongly, and these places ask the nest again.)
bool NoGristleToFlyUp() {
  return Gone(object::Gristle) || InTheNest(game.ObjectRoom[object::Gristle]) ||
         DarkOnTheIsland(object::Gristle);
}

}  // namespace

bool Gone(int object) {
  return game.ObjectRoom[object] == 0 && game.ObjectHeld[object] == kNotHeld;
}

bool UniformLost() {
  // Before the tailor's first gift there is no uniform yet; a tailor gone before he gave it
  // is a dead end of its own.
  if (game.TailorStage == 0) return false;
  const int at = game.ObjectRoom[object::Uniform];
  return Gone(object::Uniform) || at == room::PoliceStation || SealedInTheNest(object::Uniform) ||
         DarkOnTheIsland(object::Uniform);
}

bool BootsLost() {
  const int at = game.ObjectRoom[object::Boots];
  // Without them on his feet the player slides off the glacier before he can pick them up.
  return Gone(object::Boots) || at == room::TopOfTheRock || at == room::OnTheGlacier ||
         (at == room::PoliceStation && UniformLost()) || SealedInTheNest(object::Boots) ||
         DarkOnTheIsland(object::Boots);
}

bool SealedInTheNest(int object) {
  return InTheNest(game.ObjectRoom[object]) && !InTheNest(game.CurrentRoom) && NoGristleToFlyUp();
}

bool DarkOnTheIsland(int object) {
  return game.ObjectRoom[object] == room::LakeIsland && game.PuzzleScore[puzzle::EatCarrot] != 0 &&
         game.CarrotEaten == 0;
}

bool ThiefKeepsIt(int object) {
  return game.ObjectRoom[object] == room::TopOfTheRock && game.ThiefState != 1;
}

bool OutOfReach(int object) {
  const int at = game.ObjectRoom[object];
  return Gone(object) || (at == room::PoliceStation && UniformLost()) || SealedInTheNest(object) ||
         DarkOnTheIsland(object) || (at == room::TopOfTheRock && BootsLost());
}

bool AxeInHand() {
  return game.ExitNorth[room::TrollsCave] == room::LongTunnel ||
         (game.ExitNorth[room::CliffTop] == room::Headland && !OutOfReach(object::Axe));
}

}  // namespace kob::world
