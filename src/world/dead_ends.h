// The dead ends: every way the rules let a game become unwinnable while the player lives on.
// One row each (world/dead_end_table.cpp): its condition on the game state and its own line,
// which the turn says once, in the turn the condition first holds (story/dead_end_notices.h).
// A condition holds only where the game can truly no longer be won, so once true it stays
// true; data/WORLD.md gives, for each row, the rule that makes it final.
#pragma once

#include <string_view>

namespace kob::world {

// The rows in the order of the game's path; the numbers are bits of PlayState::DeadEndsTold
// (ORDER kDeadEndTable).
enum class DeadEnd : int {
  kShutInTheCell = 1,      // in the padded cell without the wand
  kNoLight,                // in the cell, the button room or below the glacier without a light
  kWandGone,               // the wand lost while a button of the button room is still to press
  kTorchGone,              // the torch lost while the dungeon's slide is still to be taken
  kTapeGone,               // the tape lost while the pirate sits in his cellar
  kMilkWasted,             // the milk spilt anywhere but the boxing ring
  kChairGone,              // the chair sat on or lost before the boxer's bout
  kBoutOverrun,            // into the slide house for round four
  kGlovesGone,             // the gloves lost while a button still needs them
  kEarmuffsGone,           // the earmuffs lost while the cliff top is still to be crossed
  kTailorGone,             // the tailor gone for good before his last deal
  kBootsGone,              // the boots lost while a climb is still to come
  kGlacierOutOfReach,      // the medicine gone, or left up in a nest nobody can reach
  kMoneyGone,              // the money gone before the cucumber is bought
  kZooEmpty,               // the walrus and the wolf driven off without their medicine
  kPinkGone,               // the carnation and the oil both gone before the lever is oiled
  kRedGone,                // the flag and the spoon both gone before the forcefield is fused
  kBlueGone,               // the bluefish and the card both gone while the card is needed
  kYellowGone,             // the balloon and the axe both gone before the door is chopped
  kGreenGone,              // the cucumber and the key both gone before the sewer door opens
  kShutInTheCaves,         // the lever pulled with no card to power the Tube
  kBellGone,               // the bell lost before Mavis has ridden the Tube
  kCheeseGone,             // the cheese lost before the rats have smelt it
  kSpadeGone,              // the spade lost while something is still buried
  kErnieStuck,             // the telegram or the skates lost while Ernie waits
  kBombGone,               // the bomb lost before the safe is blown
  kMirrorGone,             // the mirror lost before the laser is dealt with
  kNoTicket,               // the champers, the seed and the ticket all out of reach
  kThiefLeftTooSoon,       // the ticket given before the pig
  kCarrotLost,             // the pig or the carrot lost before the carrot was eaten
  kCarrotTooSoon,          // the night sight run out with the needle still on the island
  kAqualungGone,           // the aqualung lost with the needle still on the island
  kNeedleGone,             // the needle lost before the termite is frightened off
  kBalloonBurstElsewhere,  // the balloon burst anywhere but on the cliff top
};
inline constexpr int kDeadEndCount = 34;

// Whether the row holds in the game state now.
bool Holds(DeadEnd end);
// The row's own line, packed.
std::string_view NoticeOf(DeadEnd end);
// Whether any row holds: the game can no longer be won.
bool GameIsLost();

}  // namespace kob::world
