// The score and the SCORE command.
#include "characters/score.h"

#include "kob/messages.h"
#include "platform/console.h"
#include "shell/session_clock.h"
#include "text/printer.h"
#include "world/state.h"

namespace kob::characters {

// Adds up every entry of PuzzleScore in an int, so the total is not limited to a byte: 10 and 25
// points give 35.
int Score() {
  int sum = 0;
  for (Byte points : game.PuzzleScore) sum += points;
  return sum;
}

void ScoreReport() {
  // Set first so the command counts as handled before anything is printed.
  play.Handled = 1;
  text::PrintText(msg::ScoreLeadIn);
  con::WriteNumber(Score());
  text::PrintText(msg::ScoreMiddle);
  con::WriteNumber(Percentage(Score()));
  con::Write("%");
  text::EmptyLine();
  shell::ShowTimeReport(shell::kCurrentTimeLabel);
}

}  // namespace kob::characters
