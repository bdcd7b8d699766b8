// One tick of the world between two commands, in its fixed order.
#include "characters/characters.h"
#include "characters/tick_steps.h"

namespace kob::characters {

void RunCharacters() {
  DayClock();
  GameClock();
  NightSight();
  TwelveHourClock();
  Grog();
  Guard();
  QuarterToThree();
  Room13Doorman();
  Boxer();
  Illness();
  AlanBackInRoom40();
  Room47Ice();
  MavisFollowing();
  TailorAndBody();
  BodyTimer();
  Postman();
  Room34Noise();
}

}  // namespace kob::characters
