// The remarks that characters and places make every few turns (Alan's chatter, Mavis, Ernie's
// wails, the pirate's patter, the sewer's gurgles and the lake's drips): a line shown in the
// last twenty turns is not shown again. The draw that picked it is made all the same, so no
// rule and no random sequence changes. The memory belongs to the program run, like the turns
// of the variants: it is not saved, not restored and not taken back by UNDO.
#pragma once

#include <string_view>

namespace kob::text {

// The tables of remarks; each numbers one entry of run.RemarkShownAt, and its lines are
// numbered from 1 as in the table itself.
enum class Remarks : int {
  kAlan = 1,
  kAlanFollowUp,
  kMavis,
  kErnie,
  kPirate,
  kSewer,
  kLake,
  kLast = kLake,
};

inline constexpr int kRemarkTurns = 20;  // how long a line is kept from coming round again
inline constexpr int kRemarkLines = 20;  // lines a table may have

// A new turn has begun: called once at every prompt.
void CountRemarkTurn();

// Whether line `line` of `table` was shown in this turn or the kRemarkTurns - 1 before it.
bool ShownLately(Remarks table, int line);

// Prints `lead` and line `line` of `table` (both packed) as one line, and remembers that it
// was shown, unless it was shown lately; then nothing is printed. Returns whether it printed.
bool PrintRemark(Remarks table, int line, std::string_view lead, std::string_view text);

}  // namespace kob::text
