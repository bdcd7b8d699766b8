// The reply to a file error, chosen by the home system's error number.
#include "save/report_file_error.h"

#include <string_view>

#include "kob/msg/save.h"
#include "platform/files.h"
#include "platform/system.h"
#include "text/printer.h"

namespace kob::save {
namespace {

// The line for an error number, or nothing for the numbers that have none.
std::string_view ErrorLine(int code) {
  switch (code) {
    case sys::dos::kFileNotFound:
      return msg::FileNotFoundReply;
    // A directory that is not there is this system's commonest slip with a file name.
    case sys::dos::kPathNotFound:
      return msg::PathNotFoundReply;
    case sys::dos::kAccessDenied:
      return msg::AccessDeniedReply;
    case sys::dos::kInvalidHandle:
      return msg::InvalidHandleReply;
    case sys::dos::kInvalidDrive:
      return "Invalid drive";
    case sys::dos::kReadError:
      return msg::ReadErrorReply;
    case sys::dos::kWriteError:
      return msg::WriteErrorReply;
    case sys::dos::kWriteProtected:
      return msg::WriteProtectedReply;
    case sys::dos::kDriveNotReady:
      return msg::DriveNotReadyReply;
    default:
      return {};
  }
}

}  // namespace

void ReportFileError(int code) {
  if (code == sys::dos::kOk) return;
  std::string_view line = ErrorLine(code);
  if (!line.empty()) text::PrintLine(line);
  text::PrintLine(msg::FilingFailed);
}

}  // namespace kob::save
