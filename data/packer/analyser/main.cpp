// kob-dict-analyser: proposes the 133 fragments and the ten free words that pack the whole
// corpus (data/text and data/world) smallest, and writes them as data/dict's two files.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "packer/analyser/candidates.h"
#include "packer/analyser/selection.h"
#include "packer/entries.h"
#include "packer/layout.h"

namespace fs = std::filesystem;
using namespace kob::packer;

namespace {

// --data is the only option without a default; ParseOptions rejects a run without it.
struct Options {
  fs::path data;
  fs::path write;         // where fragments.txt and words.txt go; empty: only the report
  int minimumCount = 2;   // a group must occur this often to be considered
  int refinePasses = 10;  // at most; refinement ends early at a pass that changes nothing
  int breadth = 8;        // candidates of a shelf packed in full before one is chosen
};

bool ParseOptions(int argc, char** argv, Options& options) {
  // Options come as flag and value pairs, so the index steps by two; an unknown flag stops parsing
  // at once.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--data"))
      options.data = argv[i + 1];
    else if (!std::strcmp(argv[i], "--write"))
      options.write = argv[i + 1];
    else if (!std::strcmp(argv[i], "--min-count"))
      options.minimumCount = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--refine"))
      options.refinePasses = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--breadth"))
      options.breadth = std::atoi(argv[i + 1]);
    else
      return false;
  }
  // An even argc means a flag was left without its value. Example: "--data d --refine" gives argc
  // 4; the loop reads the first pair and stops, and this check rejects the run.
  return argc % 2 == 1 && !options.data.empty();
}

std::vector<std::string> ReadCorpus(const fs::path& data) {
  // Problems met while reading the folders are printed, but they do not stop the analysis.
  Diagnostics diagnostics;
  std::vector<std::string> corpus;
  // The order of the folders fixes each text's index, which the candidates' tables and the
  // selection both use.
  for (const char* folder : {"text", "world"})
    for (const auto& [key, entry] : ReadFolder(data / folder, diagnostics))
      corpus.push_back(entry.text);
  diagnostics.PrintTo(stderr);
  return corpus;
}

bool WriteFile(const fs::path& path, const std::string& heading, const std::string& body) {
  std::ofstream out(path, std::ios::binary);
  // Binary mode writes each '\n' unchanged on every platform.
  out << heading << body;
  if (!out) std::fprintf(stderr, "%s: cannot be written\n", path.string().c_str());
  // The stream's state after writing covers both a file that could not be opened and a write that
  // failed.
  return static_cast<bool>(out);
}

constexpr const char* kFragmentsHeading =
    "# The letter groups of fragment codes 123..255, proposed by kob-dict-analyser.\n"
    "# Fragment 194 is always printed with an \"e\" after it.\n";
constexpr const char* kWordsHeading =
    "# The words of codes \"1\"..\"c\". Words 1..41 are the characters' names; words\n"
    "# 42..51 were proposed by kob-dict-analyser. Words 42, 43, 44, 45, 48 and 51 are\n"
    "# printed with \"een IV\", \"und\", \"ghhhhh\", \"y\", \"e\" and a blank after them.\n";

bool WriteDictionary(const fs::path& folder, const Dictionary& dictionary) {
  std::string fragments, words;
  for (int code = kFirstFragment; code <= kLastFragment; ++code)
    fragments += Key("Fragment", code) + " \"" + dictionary.Fragment(code) + "\"\n";
  for (int number = 1; number <= kWordCount; ++number)
    words += Key("Word", number) + " \"" + dictionary.Word(number) + "\"\n";
  // The words file is still attempted when the fragments file fails; either failure makes the
  // result false.
  bool written = WriteFile(folder / "fragments.txt", kFragmentsHeading, fragments);
  return WriteFile(folder / "words.txt", kWordsHeading, words) && written;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(
        "usage: kob-dict-analyser --data DIR [--write DIR] [--min-count N] [--refine N]\n"
        "                         [--breadth N]\n",
        stderr);
    // Exit code 2 for wrong usage, 1 when a file could not be written.
    return 2;
  }
  std::vector<std::string> corpus = ReadCorpus(options.data);
  long plain = 0;
  // The total of plain text sizes is the denominator of both ratios below.
  for (const std::string& text : corpus) plain += static_cast<long>(text.size());
  analyser::Candidates candidates(corpus, options.minimumCount);
  std::fprintf(stderr, "%zu texts, %ld plain bytes, %zu candidate groups\n", corpus.size(), plain,
               candidates.Count());

  analyser::Selection selection(corpus, candidates, options.breadth);
  // Greedy filling must come first: refinement only exchanges entries that are already in place.
  selection.FillGreedily();
  std::fprintf(stderr, "greedy: %ld packed bytes, ratio %.3f\n", selection.PackedBytes(),
               static_cast<double>(selection.PackedBytes()) / plain);
  selection.Refine(options.refinePasses);
  // Only this final line goes to stdout; progress goes to stderr, so the report can be captured on
  // its own.
  std::printf("%ld plain bytes, %ld packed bytes, ratio %.3f\n", plain, selection.PackedBytes(),
              static_cast<double>(selection.PackedBytes()) / plain);
  // Without --write the run only reports and changes no file.
  if (!options.write.empty() && !WriteDictionary(options.write, selection.Result())) return 1;
  return 0;
}
