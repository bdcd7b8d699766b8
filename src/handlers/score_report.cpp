// SCORE: the score, the maximum, the percentage and the current time, and a last line while
// the game can no longer be won.
#include "handlers/score_report.h"

#include "core/state.h"
#include "kob/msg/dead_ends.h"
#include "kob/msg/score.h"
#include "platform/console.h"
#include "story/dead_end_notices.h"
#include "story/score.h"
#include "text/printer.h"
#include "text/session_clock.h"

namespace kob::handlers {

void ScoreReport() {
  play.Handled = 1;
  text::PrintText(msg::ScoreLeadIn);
  con::WriteNumber(story::Score());
  text::PrintText(msg::ScoreMiddle);
  con::WriteNumber(story::Percentage(story::Score()));
  con::Write("%");
  text::EmptyLine();
  text::ShowTimeReport(text::kCurrentTimeLabel);
  if (story::TellThatTheGameIsLost()) text::PrintLine(msg::ScoreGameLost);
}

}  // namespace kob::handlers
