// kob-packer: packs the game's prose against the two dictionaries, checks it, and writes the
// generated tables and KOB.000. Any error fails the build with file, line, key and limit.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "packer/check.h"
#include "packer/datafile.h"
#include "packer/dictionary.h"
#include "packer/entries.h"
#include "packer/generate.h"
#include "packer/layout.h"
#include "packer/map_layout.h"
#include "packer/prose.h"

namespace fs = std::filesystem;
using namespace kob::packer;

namespace {

struct Options {
  fs::path data;      // the data folder: dict/, text/ and world/
  fs::path out;       // where kob/msg/*.h and the other generated files go
  fs::path datafile;  // KOB.000
  // `report` prints the packing totals; `requireCompleteWorld` is handed to CheckWorldKeys.
  bool report = false;
  bool requireCompleteWorld = false;
};

constexpr const char* kUsage =
    "usage: kob-packer --data DIR [--out DIR] [--datafile FILE] [--report]\n"
    "                  [--require-complete-world]\n";

// A later flag overrides an earlier one. An unknown flag fails, and so does a value flag given
// last with no value: "--data" alone falls through to the final branch and main exits with 2.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const char* flag = argv[i];
    bool hasValue = i + 1 < argc;
    if (!std::strcmp(flag, "--report")) {
      options.report = true;
    } else if (!std::strcmp(flag, "--require-complete-world")) {
      options.requireCompleteWorld = true;
    } else if (!std::strcmp(flag, "--data") && hasValue) {
      options.data = argv[++i];
    } else if (!std::strcmp(flag, "--out") && hasValue) {
      options.out = argv[++i];
    } else if (!std::strcmp(flag, "--datafile") && hasValue) {
      options.datafile = argv[++i];
    } else {
      return false;
    }
  }
  // Only --data is required. Without --out or --datafile, the run checks and reports but writes
  // nothing.
  return !options.data.empty();
}

// Packed bytes over plain bytes: how well the dictionaries suit the prose.
// The world's line counts the titles and object names compiled into the program as well;
// KOB.000's counts only its records, without the scrambling's line ends.
void PrintReport(const PackedMap& messages, const PackedMap& world,
                 const std::vector<Slot>& slots) {
  Totals messageTotals, worldTotals, all, dataFile;
  // The comma adds each text both to its own totals and to `all`.
  for (const auto& [key, text] : messages) messageTotals.Add(text), all.Add(text);
  for (const auto& [key, text] : world) worldTotals.Add(text), all.Add(text);
  // Walking the slots counts only kRecord keys; a record not yet written is absent from `world`
  // and adds nothing.
  for (const Slot& slot : slots) {
    auto found = world.find(slot.key);
    if (slot.kind == SlotKind::kRecord && found != world.end()) dataFile.Add(found->second);
  }
  auto line = [](const char* what, const Totals& t) {
    std::printf("%-9s %5d texts %7ld plain bytes %7ld packed  ratio %.3f\n", what, t.texts, t.plain,
                t.packed, t.Ratio());
  };
  line("messages", messageTotals);
  line("world", worldTotals);
  line("KOB.000", dataFile);
  line("all", all);
}

// Alan's map: the layout beside the world's tables, checked against every way of the world.
MapLayout ReadAndCheckMapLayout(const Options& options, Diagnostics& diagnostics) {
  const fs::path path = options.data / "world" / "map.layout";
  std::ifstream in(path);
  if (!in) {
    diagnostics.Error({path.string(), 0}, "", "cannot read the map's layout");
    // An empty layout comes back beside the error. That error alone keeps WriteOutputs from
    // writing.
    return {};
  }
  MapLayout layout = ReadMapLayout(in, path.string(), diagnostics);
  CheckMapLayout(layout, EveryWay(), diagnostics);
  return layout;
}

void WriteOutputs(const Options& options, const Dictionary& dictionary, const PackedMap& messages,
                  const EntryMap& messageEntries, const PackedMap& world,
                  const std::vector<Slot>& slots, const MapLayout& mapLayout,
                  Diagnostics& diagnostics) {
  // The data file is built before the error check, so its own record-count and scrambling errors
  // also block every write.
  std::string dataFile = DataFileBytes(DataFileRecords(slots, world), diagnostics);
  if (diagnostics.ErrorCount() > 0) return;  // a failed build leaves no half-made tables
  // `&=` still calls each write after a failure, so one failed file does not stop the others.
  bool written = true;
  if (!options.out.empty()) {
    fs::create_directories(options.out);
    fs::create_directories(options.out / "msg");
    for (const auto& [name, header] : MessageHeaders(messages, messageEntries))
      written &= WriteIfChanged(options.out / "msg" / name, header);
    written &= WriteIfChanged(options.out / "world_text.h", WorldTextHeader());
    written &= WriteIfChanged(options.out / "world_text.cpp", WorldTextSource(world));
    written &= WriteIfChanged(options.out / "names.h", NamesHeader(world));
    written &= WriteIfChanged(options.out / "dictionary.cpp", DictionarySource(dictionary));
    written &= WriteIfChanged(options.out / "map_layout.h", MapLayoutHeader(mapLayout));
  }
  if (!options.datafile.empty()) {
    // Opening the stream truncates any existing KOB.000.
    std::ofstream out(options.datafile, std::ios::binary);
    // The stream converts to false when the write failed.
    written &= static_cast<bool>(out << dataFile);
  }
  if (!written) diagnostics.Error({options.out.string(), 0}, "", "cannot write the output");
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // Exit 2 means bad usage; exit 1 means errors were found.
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  Diagnostics diagnostics;
  // All three folders are read before any check, so faults of form from every file are collected
  // in one run. A missing folder simply holds no entries.
  EntryMap dictEntries = ReadFolder(options.data / "dict", diagnostics);
  EntryMap messageEntries = ReadFolder(options.data / "text", diagnostics);
  EntryMap worldEntries = ReadFolder(options.data / "world", diagnostics);
  std::vector<Slot> slots = WorldSlots();

  Dictionary dictionary =
      ReadDictionary(dictEntries, (options.data / "dict").string(), diagnostics);
  CheckMessageKeys(messageEntries, diagnostics);
  CheckWorldKeys(worldEntries, slots, options.requireCompleteWorld,
                 (options.data / "world").string(), diagnostics);

  // Both are built on `dictionary`, which lives to the end of main, as DictionaryView requires.
  Packer packer(dictionary);
  DictionaryView view(dictionary);
  // Every message receives a default-constructed Capacity; world texts get theirs from the slots.
  PackedMap messages = PackEntries(
      messageEntries, [](const std::string&) { return Capacity{}; }, packer, view, diagnostics);
  PackedMap world = PackEntries(worldEntries, WorldCapacities(slots), packer, view, diagnostics);
  // Object names are checked after packing, because the check reads the packed world.
  CheckObjectNames(world, worldEntries, view, diagnostics);
  const MapLayout mapLayout = ReadAndCheckMapLayout(options, diagnostics);

  // Writing comes before printing, so a write failure appears in the printed list with every other
  // fault.
  WriteOutputs(options, dictionary, messages, messageEntries, world, slots, mapLayout, diagnostics);
  diagnostics.PrintTo(stderr);
  // The report is printed even when the run has errors.
  if (options.report) PrintReport(messages, world, slots);
  if (diagnostics.ErrorCount() == 0) return 0;
  std::fprintf(stderr, "kob-packer: %d error(s); nothing written\n", diagnostics.ErrorCount());
  return 1;
}
