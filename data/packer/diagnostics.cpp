// Diagnostics: the packer's errors and warnings, each naming the file, line and key at fault.
#include "packer/diagnostics.h"

#include <algorithm>
#include <tuple>

namespace kob::packer {

void Diagnostics::Error(const Place& where, const std::string& key, const std::string& message) {
  all_.push_back({true, where, key, message});
}

void Diagnostics::Warning(const Place& where, const std::string& key, const std::string& message) {
  all_.push_back({false, where, key, message});
}

int Diagnostics::ErrorCount() const {
  return static_cast<int>(std::count_if(all_.begin(), all_.end(), [](auto& d) { return d.error; }));
}

// In file and line order, so that a writer can work down the list.
void Diagnostics::PrintTo(std::FILE* out) const {
  std::vector<Diagnostic> sorted = all_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Diagnostic& a, const Diagnostic& b) {
    return std::tie(a.where.file, a.where.line) < std::tie(b.where.file, b.where.line);
  });
  for (const Diagnostic& d : sorted) std::fprintf(out, "%s\n", Format(d).c_str());
}

std::string Format(const Diagnostic& d) {
  // Appended piece by piece: ":" + std::to_string(...) trips a false -Wrestrict in g++ 12 at -O3.
  std::string text = d.where.file;
  if (d.where.line > 0) {
    text += ':';
    text += std::to_string(d.where.line);
  }
  text += d.error ? ": error: " : ": warning: ";
  if (!d.key.empty()) {
    text += d.key;
    text += ": ";
  }
  text += d.message;
  return text;
}

}  // namespace kob::packer
