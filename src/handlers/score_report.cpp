// SCORE: the score, the maximum, the percentage and the current time.
#include "handlers/score_report.h"

#include "core/state.h"
#include "kob/msg/score.h"
#include "platform/console.h"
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
}

}  // namespace kob::handlers
