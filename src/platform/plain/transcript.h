// --transcript: everything the game prints, appended to a file as plain text, whichever
// front end shows it.
#pragma once

#include <cstdio>

#include "platform/plain/text_lines.h"

namespace kob::con {

class Transcript {
 public:
  // Appends to `file` (the caller opens and closes it) from now on.
  explicit Transcript(std::FILE* file);
  ~Transcript();  // the last row goes out too
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

 private:
  std::FILE* file_;
  TextLines lines_;
};

}  // namespace kob::con
