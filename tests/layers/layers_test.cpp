// The layers of the code hold: every include of src/ runs from a folder to itself or to a
// folder that README.md's table of layers lets it include, never up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kob::testing {
namespace {

namespace fs = std::filesystem;
using Layers = std::map<std::string, std::set<std::string>>;  // layer -> what it may include

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The rows of the table under "| layer |" in the README: the layer's name in backticks in
// the first cell, the layers it may include in backticks in the last.
Layers ReadLayerTable(const std::string& readme) {
  Layers layers;
  std::istringstream lines(readme);
  std::string line;
  bool inTable = false;
  const std::regex name("`([a-z]+)/?`");
  while (std::getline(lines, line)) {
    if (line.rfind("| layer |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("|---", 0) == 0) continue;
    if (line.rfind("|", 0) != 0) break;
    std::string first = line.substr(1, line.find('|', 1) - 1);
    std::string last = line.substr(line.rfind('|', line.size() - 2) + 1);
    std::smatch layer;
    if (!std::regex_search(first, layer, name)) continue;
    std::set<std::string>& allowed = layers[layer[1]];
    for (std::sregex_iterator it(last.begin(), last.end(), name), end; it != end; ++it)
      allowed.insert((*it)[1]);
  }
  return layers;
}

struct Include {
  std::string file;  // relative to src/
  std::string from, to;
};

// Every `#include "folder/..."` of the game's sources, with the folder it comes from.
std::vector<Include> ReadIncludes(const fs::path& src) {
  std::vector<Include> includes;
  const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::string file = fs::relative(entry.path(), src).generic_string();
    std::istringstream lines(ReadFile(entry.path()));
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
      if (std::regex_search(line, match, include))
        includes.push_back({file, file.substr(0, file.find('/')), match[1]});
    }
  }
  return includes;
}

// The edges that the table does not allow, one per line.
std::string ForbiddenEdges(const Layers& layers, const std::vector<Include>& includes) {
  std::string faults;
  for (const Include& inc : includes) {
    if (inc.from == inc.to) continue;
    auto layer = layers.find(inc.from);
    if (layer == layers.end()) {
      faults += inc.file + ": the folder " + inc.from + " has no row in the table of layers\n";
    } else if (!layer->second.contains(inc.to)) {
      faults += inc.file + ": " + inc.from + " may not include " + inc.to + "\n";
    }
  }
  return faults;
}

const fs::path kSourceDir = KOB_SOURCE_DIR;

TEST(Layers, EveryIncludeRunsDownTheTableOfLayers) {
  Layers layers = ReadLayerTable(ReadFile(kSourceDir / "README.md"));
  ASSERT_TRUE(layers.contains("core") && layers.contains("shell")) << "no table of layers";
  std::vector<Include> includes = ReadIncludes(kSourceDir / "src");
  ASSERT_GT(includes.size(), 100u);
  EXPECT_EQ(ForbiddenEdges(layers, includes), "");
}

// The layers that `layer` reaches through the table, however many steps down.
std::set<std::string> Reachable(const Layers& layers, const std::string& layer) {
  std::set<std::string> reached;
  std::vector<std::string> next = {layer};
  while (!next.empty()) {
    std::string at = next.back();
    next.pop_back();
    auto row = layers.find(at);
    if (row == layers.end()) continue;
    for (const std::string& below : row->second)
      if (reached.insert(below).second) next.push_back(below);
  }
  return reached;
}

TEST(Layers, TheTableRunsOneWayOnly) {
  // No layer reaches itself through the table: the layers stand in one order, ground up.
  Layers layers = ReadLayerTable(ReadFile(kSourceDir / "README.md"));
  for (const auto& [layer, allowed] : layers)
    EXPECT_FALSE(Reachable(layers, layer).contains(layer)) << layer << " reaches itself";
  Layers circle = {{"text", {"world"}}, {"world", {"story"}}, {"story", {"text"}}};
  EXPECT_TRUE(Reachable(circle, "text").contains("text"));
}

TEST(Layers, AnUpwardIncludeIsRefused) {
  Layers layers = {{"parser", {"core", "world"}}, {"handlers", {"parser", "core"}}};
  std::vector<Include> includes = {{"parser/parser.cpp", "parser", "handlers"},
                                   {"handlers/say.cpp", "handlers", "parser"},
                                   {"extra/x.cpp", "extra", "core"}};
  EXPECT_EQ(ForbiddenEdges(layers, includes),
            "parser/parser.cpp: parser may not include handlers\n"
            "extra/x.cpp: the folder extra has no row in the table of layers\n");
}

}  // namespace
}  // namespace kob::testing
