// Reading the prose files: `Key "text"` lines, continued by indented quoted lines.
#include "packer/entries.h"

#include <algorithm>
#include <fstream>

namespace kob::packer {
namespace {

// A key ends at the first other character. "Room-1 \"x\"" stops at '-', which is no quote, so
// Begin reports a form error.
bool IsKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.';
}

// The text between the first and the last double quote, or false when the line has no pair
// or holds anything but blanks after its closing quote.
bool QuotedText(const std::string& line, std::size_t first, std::string& text) {
  // The last quote on the line closes the text, so inner quotes stay: in `Key "a"b"` the text is
  // `a"b`. A line with a single quote has last == first and fails.
  std::size_t last = line.rfind('"');
  if (last == first) return false;
  // Blanks may follow the closing quote, but a trailing `# note` makes the line fail.
  if (line.find_first_not_of(" \t", last + 1) != std::string::npos) return false;
  text = line.substr(first + 1, last - first - 1);
  return true;
}

class FileReader {
 public:
  FileReader(const std::string& fileName, Diagnostics& diagnostics)
      : fileName_(fileName), diagnostics_(diagnostics) {}

  void ReadLine(std::string line, int number) {
    // Files are opened in binary, so CR LF endings leave a CR for this line to strip.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t start = line.find_first_not_of(" \t");
    // Blank and comment lines are skipped but still counted, so reported line numbers match the
    // file.
    if (start == std::string::npos || line[start] == '#') return;
    Place where{fileName_, number};
    // Any line whose first non-blank character is a double quote continues the entry above it,
    // indented or not.
    if (line[start] == '"') {
      Continue(line, start, where);
    } else {
      Begin(line, start, where);
    }
  }

  // Moves the entries out; the reader is empty afterwards.
  std::vector<Entry> Take() { return std::move(entries_); }

 private:
  void Begin(const std::string& line, std::size_t start, const Place& where) {
    std::size_t end = start;
    while (end < line.size() && IsKeyCharacter(line[end])) ++end;
    std::string key = line.substr(start, end - start);
    std::size_t quote = line.find_first_not_of(" \t", end);
    std::string text;
    // quote == end rejects a key with no blank before its text, as in `Key"text"`. An empty key
    // means the line began with neither a key character nor a quote.
    if (key.empty() || quote == std::string::npos || quote == end || line[quote] != '"') {
      Fail(where, key, "expected a key of letters, digits, '_' or '.', a blank, then \"text\"");
    } else if (!QuotedText(line, quote, text)) {
      Fail(where, key, "the text needs a closing double quote at the end of the line");
    } else {
      entries_.push_back({key, text, where});
    }
  }

  void Continue(const std::string& line, std::size_t start, const Place& where) {
    std::string text;
    // One reader serves one file, so a continuation never joins an entry of another file.
    if (entries_.empty()) {
      Fail(where, "", "a continued text with no entry above it");
    } else if (!QuotedText(line, start, text)) {
      Fail(where, entries_.back().key, "the continued text needs a closing double quote");
    } else {
      // Pieces join with nothing between them: `"Hello"` then `" world"` gives "Hello world", so
      // the space must sit inside the quotes.
      entries_.back().text += text;
    }
  }

  void Fail(const Place& where, const std::string& key, const std::string& message) {
    diagnostics_.Error(where, key, message);
  }

  std::string fileName_;
  Diagnostics& diagnostics_;
  std::vector<Entry> entries_;
};

std::vector<std::filesystem::path> TextFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // A missing folder, or a path that is no folder, yields no files. Sorting fixes the read order,
  // so a duplicate is always reported against the file earlier in name order.
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& item : std::filesystem::directory_iterator(folder))
    if (item.is_regular_file() && item.path().extension() == ".txt") files.push_back(item.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<Entry> ReadEntries(std::istream& in, const std::string& fileName,
                               Diagnostics& diagnostics) {
  FileReader reader(fileName, diagnostics);
  std::string line;
  // Lines are numbered from 1.
  for (int number = 1; std::getline(in, line); ++number) reader.ReadLine(line, number);
  return reader.Take();
}

EntryMap ReadFolder(const std::filesystem::path& folder, Diagnostics& diagnostics) {
  EntryMap entries;
  for (const auto& file : TextFiles(folder)) {
    std::ifstream in(file, std::ios::binary);
    // After this error the failed stream yields no lines, so the file adds no entries.
    if (!in) diagnostics.Error({file.string(), 0}, "", "cannot be read");
    for (Entry& entry : ReadEntries(in, file.string(), diagnostics)) {
      // The first entry written keeps the key. A later one is reported with both places and is not
      // stored.
      auto [at, fresh] = entries.emplace(entry.key, entry);
      if (!fresh) {
        const Place& first = at->second.where;
        diagnostics.Error(
            entry.where, entry.key,
            "written twice; the first is at " + first.file + ":" + std::to_string(first.line));
      }
    }
  }
  return entries;
}

}  // namespace kob::packer
