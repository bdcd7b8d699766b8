// VER: the game's version and the session's times.
#include "handlers/version_report.h"

#include "core/state.h"
#include "kob/msg/clock.h"
#include "text/printer.h"
#include "text/session_clock.h"

namespace kob::handlers {

void VersionReport() {
  text::Print3L(msg::VersionWord, text::kVersion, msg::VersionRemark);
  text::ShowTimeReport(text::kCurrentTimeLabel);
  play.Handled = 1;
}

}  // namespace kob::handlers
