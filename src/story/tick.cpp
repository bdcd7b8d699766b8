// One tick of the world between two commands, in its fixed order.
#include "story/characters.h"
#include "story/tick_steps.h"

namespace kob::story {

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

}  // namespace kob::story
