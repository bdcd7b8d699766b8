// The reply to a file error, chosen by the home system's error number.
#pragma once

namespace kob::save {

// Nothing for 0. Otherwise a line naming the trouble, for the numbers that a player can do
// something about, and then in every case the line that the filing has failed.
void ReportFileError(int code);

}  // namespace kob::save
