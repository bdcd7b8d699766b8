// The day clock: evening falls, Alan goes home for the night and comes back in the
// morning; the watch's hours; and the carrot's night sight, which lasts fourteen ticks.
#include "core/state.h"
#include "kob/msg/characters.h"
#include "story/characters.h"
#include "story/describe.h"
#include "story/tick_steps.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"
#include "world/where.h"

namespace kob::story {
namespace {

constexpr Byte kEndOfDay = 120;  // the day starts again at tick 0

// Alan goes home at dusk, unless the player is in room 40, where Alan never leaves him.
void Dusk() {
  if (world::IsOutdoors()) text::PrintLine(msg::EveningThree);
  if (game.AlanState == 1 && game.CurrentRoom != 40) {
    text::PrintLine(msg::AlanGoesHome);
    game.AlanState = 0;
  }
}

// A new morning, with Alan back at the player's side (not in room 40, where he cannot get
// in).
void Morning() {
  text::PrintText(world::IsOutdoors() ? msg::MorningOutdoors : msg::MorningIndoors);
  if (game.AlanState == 0 && game.CurrentRoom != 40) {
    game.AlanState = 1;
    text::PrintText(msg::AlanComesBack);
  }
  text::PrintLine("");
}

// The night sight's warnings, which only matter where it is dark.
void NightSightWarnings() {
  if (!world::IsUnlit()) return;
  if (game.CarrotEaten == 10) text::PrintLine(msg::NightSightFading1);
  if (game.CarrotEaten == 13) text::PrintLine(msg::NightSightFading2);
  if (game.CarrotEaten == 15)
    text::Print3L(msg::NightSightGone1, msg::NightSightGone2, msg::NightSightGone3);
}

}  // namespace

// Reads and writes game.DayClock, AlanState, RainState.
void DayClock() {
  game.DayClock += 1;
  if (game.DayClock == 80 && world::IsOutdoors()) text::PrintLine(msg::EveningOne);
  if (game.DayClock == 88 && world::IsOutdoors()) text::PrintLine(msg::EveningTwo);
  if (game.DayClock == world::kDusk) Dusk();
  if (game.DayClock == 104) text::PrintLine(msg::LateHourOne);
  if (game.DayClock == 112) text::PrintLine(msg::LateHourTwo);
  if (game.DayClock == kEndOfDay) {
    text::PrintLine(msg::EndOfDay);
    game.DayClock = 0;
    game.RainState = 0;
  }
  if (game.DayClock == 0) Morning();
}

// Tick 0 is 10:00, tick 119 is 19:55.
void GameClock() {
  int minutes = 600 + 5 * game.DayClock;
  play.ClockHour = static_cast<Byte>(minutes / 60);
  play.ClockMinute = static_cast<Byte>(minutes % 60);
}

void TwelveHourClock() {
  if (play.ClockHour > 12) play.ClockHour -= 12;
}

// The first tick after the carrot shows the dark room; from the tenth the sight fades, and
// at fifteen it is gone. Reads and writes game.CarrotEaten.
void NightSight() {
  if (game.CarrotEaten == 1 && world::IsUnlit()) {
    text::PrintLine(msg::NightSightComes);
    story::DescribeRoom();
  }
  if (game.CarrotEaten > 0) game.CarrotEaten += 1;
  NightSightWarnings();
  if (game.CarrotEaten == 15) game.CarrotEaten = 0;
}

}  // namespace kob::story
