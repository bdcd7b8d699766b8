// Where the objects are: the tests that every handler makes of ObjectRoom and ObjectHeld.
#include "world/objects.h"

#include "core/state.h"

namespace kob::world {

bool LiesHere(int object) {
  return game.ObjectRoom[object] == game.CurrentRoom;
}

bool Carried(int object) {
  return game.ObjectHeld[object] == kCarried;
}

bool WithPlayer(int object) {
  return game.ObjectHeld[object] == kCarried || game.ObjectHeld[object] == kWorn;
}

int CountHeld() {
  int count = 0;
  for (int object = 1; object <= kObjectCount; ++object) count += WithPlayer(object) ? 1 : 0;
  return count;
}

}  // namespace kob::world
