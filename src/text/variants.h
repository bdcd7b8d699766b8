// The lines a player sees every few turns come in several variants, taken in turn: never by
// a draw of Random(n), whose draws are part of the rules. In data/text a role's variants are
// the keys Role, Role_2, Role_3, ...; Role itself is the first (a literal of the design where
// there is one). Each rotating role keeps its own turn in run.VariantTurn: for the program
// run, so it is not saved, not restored, and not taken back by UNDO, and the same words do
// not come twice in a row even when a command is taken back and typed again.
#pragma once

#include <span>
#include <string_view>

namespace kob::text {

// The rotating roles; each numbers one entry of run.VariantTurn.
enum class Rotating : int {
  kRainBegins = 1,
  kRainStops,
  kRainGoesOn,      // the duck
  kPostmanArrives,  // "Sorry! No time!" as he hurries in
  kPostmanNoTime,   // "Sorry! No time!" when asked
  kWaitReply,
  kNotUnderstood,   // the lead-in of the reply to a command that nobody took
  kAlanWithYou,     // after nearly every move
  kAlanAndMavisWithYou,
  kMavisWithYou,
  kPostmanLeaves,   // his sack bouncing behind him as he dashes off
  kLast = kPostmanLeaves,
};

// The variant of `role` whose turn it is, and the turn moves on to the next (after the last,
// the first again).
std::string_view InTurn(Rotating role, std::span<const std::string_view> variants);

}  // namespace kob::text
