// Diagnostics: the packer's errors and warnings, each naming the file, line and key at fault.
#include "packer/diagnostics.h"

#include <algorithm>

namespace kob::packer {

void Diagnostics::Error(const Place& where, const std::string& key, const std::string& message) {
  all_.push_back({true, where, key, message});
}

void Diagnostics::Warning(const Place& where, const std::string& key,
                          const std::string& message) {
  all_.push_back({false, where, key, message});
}

int Diagnostics::ErrorCount() const {
  return static_cast<int>(std::count_if(all_.begin(), all_.end(), [](auto& d) { return d.error; }));
}

void Diagnostics::PrintTo(std::FILE* out) const {
  for (const Diagnostic& d : all_) std::fprintf(out, "%s\n", Format(d).c_str());
}

std::string Format(const Diagnostic& d) {
  std::string text = d.where.file;
  if (d.where.line > 0) text += ":" + std::to_string(d.where.line);
  text += d.error ? ": error: " : ": warning: ";
  if (!d.key.empty()) text += d.key + ": ";
  return text + d.message;
}

}  // namespace kob::packer
