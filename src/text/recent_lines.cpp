// The remarks shown lately, by the turn in which each was last shown.
#include "text/recent_lines.h"

#include "core/state.h"
#include "text/printer.h"

namespace kob::text {

static_assert(static_cast<int>(Remarks::kLast) <= decltype(RunState::RemarkShownAt)::kLast,
              "run.RemarkShownAt has an entry for every table of remarks");

namespace {

// The turn in which the line was last shown; 0 for never (the turns count from 1).
std::uint32_t& ShownAt(Remarks table, int line) {
  return run.RemarkShownAt[static_cast<int>(table)][line];
}

}  // namespace

void CountRemarkTurn() {
  run.RemarkTurn += 1;
}

bool ShownLately(Remarks table, int line) {
  if (line < 1 || line > kRemarkLines) return false;
  const std::uint32_t at = ShownAt(table, line);
  return at != 0 && run.RemarkTurn - at < kRemarkTurns;
}

bool PrintRemark(Remarks table, int line, std::string_view lead, std::string_view text) {
  if (ShownLately(table, line)) return false;
  if (line >= 1 && line <= kRemarkLines) ShownAt(table, line) = run.RemarkTurn;
  PrintText(lead);
  PrintLine(text);
  return true;
}

}  // namespace kob::text
