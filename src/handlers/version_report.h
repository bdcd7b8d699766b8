// VER: the version and the time report.
#pragma once

namespace kob::handlers {

// VER: the version string, a remark, and the time report. Sets play.Handled := 1.
void VersionReport();

}  // namespace kob::handlers
