// The transcript file: the lines of TextLines, appended as they are finished.
#include "platform/plain/transcript.h"

#include "platform/frontend.h"

namespace kob::con {

Transcript::Transcript(std::FILE* file)
    : file_(file),
      lines_([this](std::string_view text) { std::fwrite(text.data(), 1, text.size(), file_); }) {
  AddTap(&lines_);
}

Transcript::~Transcript() {
  RemoveTap(&lines_);
  lines_.Finish(ActiveScreen());
  std::fflush(file_);
}

}  // namespace kob::con
