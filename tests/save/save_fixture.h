// A fixture for SAVE and RESTORE: a game in play whose current directory is a fresh temporary
// one, with helpers to put files there and read them back byte for byte.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "core/state.h"
#include "support/command_fixture.h"

namespace kob::testing {

// A state is compared byte for byte, so it must have no padding that could differ.
static_assert(std::has_unique_object_representations_v<GameState>);

class SaveTest : public CommandTest {
 protected:
  SaveTest() {
    home_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "kob-save-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    std::filesystem::current_path(directory_);
    run.SaveFileName = "KOB.DAT";  // as the start-up leaves it
  }
  ~SaveTest() override {
    std::filesystem::current_path(home_);
    std::error_code ignored;
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(directory_);
  }

  // SAVE or RESTORE answered yes, with `name` typed at the file-name question (empty: Enter).
  std::string Save(std::string_view name) {
    console.TypeLine("y").TypeLine(name);
    return Command("save");
  }
  std::string Restore(std::string_view name) {
    console.TypeLine("y").TypeLine(name);
    return Command("restore");
  }

  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(directory_ / name, std::ios::binary) << bytes;
  }
  std::string Contents(const std::string& name) const {
    std::ifstream in(directory_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every name in the directory: a temporary file left behind shows here.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(directory_))
      names.push_back(entry.path().filename());
    return names;
  }
  const std::filesystem::path& Directory() const { return directory_; }

  // Whether two states are the same game: every variable equal, strings by their text.
  static bool SameGame(GameState a, GameState b) {
    if (a.PostmanName != b.PostmanName || a.DoorWord != b.DoorWord || a.SafeText != b.SafeText ||
        a.BalloonText != b.BalloonText) {
      return false;
    }
    a.PostmanName = b.PostmanName = PString<255>{};
    a.DoorWord = b.DoorWord = PString<255>{};
    a.SafeText = b.SafeText = PString<80>{};
    a.BalloonText = b.BalloonText = PString<80>{};
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
  // Whether the game state is still exactly these bytes.
  static bool Untouched(const GameState& before) {
    return std::memcmp(&before, &game, sizeof before) == 0;
  }

 private:
  std::filesystem::path home_, directory_;
};

// The lines of a file, CR LF apart; a last line without its line end counts too.
inline std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace kob::testing
