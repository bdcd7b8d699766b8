// The table of dead ends: one row per way of losing the game for good, its condition and its
// line, in the order of world/dead_ends.h (ORDER kDeadEndTable).
#include <iterator>
#include <string_view>

#include "kob/msg/dead_ends.h"
#include "world/dead_end_conditions.h"
#include "world/dead_ends.h"

namespace kob::world {
namespace {

// One row of the table: a condition paired with its line, found by position, so the rows must stay
// in the order of the DeadEnd enumerators. The static_assert below checks only the count, not the
// order.
struct DeadEndRow {
  // Pure query of the game state, called afresh on each Holds or GameIsLost; nothing is cached, so
  // the answer follows the state at the call.
  bool (*holds)();
  // Viewed, not owned: it refers to the msg constant, which lets the whole table be constexpr.
  std::string_view notice;
};

// clang-format off
constexpr DeadEndRow kDeadEndTable[] = {
    {dead_end::ShutInTheCell,         msg::DeadEndShutInTheCell},
    {dead_end::NoLight,               msg::DeadEndNoLight},
    {dead_end::WandGone,              msg::DeadEndWandGone},
    {dead_end::TorchGone,             msg::DeadEndTorchGone},
    {dead_end::TapeGone,              msg::DeadEndTapeGone},
    {dead_end::MilkWasted,            msg::DeadEndMilkWasted},
    {dead_end::ChairGone,             msg::DeadEndChairGone},
    {dead_end::BoutOverrun,           msg::DeadEndBoutOverrun},
    {dead_end::GlovesGone,            msg::DeadEndGlovesGone},
    {dead_end::EarmuffsGone,          msg::DeadEndEarmuffsGone},
    {dead_end::TailorGone,            msg::DeadEndTailorGone},
    {dead_end::BootsGone,             msg::DeadEndBootsGone},
    {dead_end::GlacierOutOfReach,     msg::DeadEndGlacierOutOfReach},
    {dead_end::MoneyGone,             msg::DeadEndMoneyGone},
    {dead_end::ZooEmpty,              msg::DeadEndZooEmpty},
    {dead_end::PinkGone,              msg::DeadEndPinkGone},
    {dead_end::RedGone,               msg::DeadEndRedGone},
    {dead_end::BlueGone,              msg::DeadEndBlueGone},
    {dead_end::YellowGone,            msg::DeadEndYellowGone},
    {dead_end::GreenGone,             msg::DeadEndGreenGone},
    {dead_end::ShutInTheCaves,        msg::DeadEndShutInTheCaves},
    {dead_end::BellGone,              msg::DeadEndBellGone},
    {dead_end::CheeseGone,            msg::DeadEndCheeseGone},
    {dead_end::SpadeGone,             msg::DeadEndSpadeGone},
    {dead_end::ErnieStuck,            msg::DeadEndErnieStuck},
    {dead_end::BombGone,              msg::DeadEndBombGone},
    {dead_end::MirrorGone,            msg::DeadEndMirrorGone},
    {dead_end::NoTicket,              msg::DeadEndNoTicket},
    {dead_end::ThiefLeftTooSoon,      msg::DeadEndThiefLeftTooSoon},
    {dead_end::CarrotLost,            msg::DeadEndCarrotLost},
    {dead_end::CarrotTooSoon,         msg::DeadEndCarrotTooSoon},
    {dead_end::AqualungGone,          msg::DeadEndAqualungGone},
    {dead_end::NeedleGone,            msg::DeadEndNeedleGone},
    {dead_end::BalloonBurstElsewhere, msg::DeadEndBalloonBurstElsewhere},
};
// clang-format on
static_assert(std::size(kDeadEndTable) == kDeadEndCount, "a row for every dead end");

// DeadEnd starts at 1 and the array at 0, so kShutInTheCell (1) gives row 0 and
// kBalloonBurstElsewhere (34) gives row 33; `end` must be one of the named enumerators.
const DeadEndRow& RowOf(DeadEnd end) {
  return kDeadEndTable[static_cast<int>(end) - 1];
}

}  // namespace

// Evaluates the row's condition now; a row that holds keeps holding, so callers may test it on any
// turn.
bool Holds(DeadEnd end) {
  return RowOf(end).holds();
}

// Gives the line whether or not the condition holds; whether and when it is said is left to the
// caller.
std::string_view NoticeOf(DeadEnd end) {
  return RowOf(end).notice;
}

// Checks the rows in table order and stops at the first that holds; later conditions are then not
// evaluated, which changes nothing because each is a pure query.
bool GameIsLost() {
  for (const DeadEndRow& row : kDeadEndTable)
    if (row.holds()) return true;
  return false;
}

}  // namespace kob::world
