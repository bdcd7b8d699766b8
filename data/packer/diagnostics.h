// Diagnostics: the packer's errors and warnings, each naming the file, line and key at fault.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kob::packer {

// Where an entry stands in the prose files; line 0 means the whole file or folder.
struct Place {
  std::string file;
  int line = 0;
};

struct Diagnostic {
  bool error = true;  // false for a warning, which does not fail the build
  Place where;
  std::string key;  // the entry concerned, or empty
  std::string message;
};

// Collects every fault of a run, so that a writer sees them all at once, not one per build.
class Diagnostics {
 public:
  void Error(const Place& where, const std::string& key, const std::string& message);
  void Warning(const Place& where, const std::string& key, const std::string& message);

  int ErrorCount() const;
  const std::vector<Diagnostic>& All() const { return all_; }
  void PrintTo(std::FILE* out) const;

 private:
  std::vector<Diagnostic> all_;
};

// "file:line: error: Key: message", the form editors and build logs recognise.
std::string Format(const Diagnostic& d);

}  // namespace kob::packer
