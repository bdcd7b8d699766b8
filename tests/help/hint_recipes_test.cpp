// Every question of HINT followed to its end: a game played to a turn at which the question is
// listed, its last hint read there through the menu as a player reads it, and then the hint
// done: the commands that it writes in capitals typed exactly as they stand, between the moves
// that it tells in words. The puzzle's points must be awarded, and the player alive.
//
// The game is the winning walkthrough's, from bench/walkthrough.txt (the commands as typed,
// seed 1), played once; a row starts from the turn of that game at which its question is first
// listed, or from a later turn it names, and may play some commands of its own to reach a
// state of the game whose last hint it means to follow.
//
// KOB_HINT_RECIPES_REPORT=<file> writes, for every question, the walkthrough's line at which it
// is first listed and the last hint shown there.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/state.h"
#include "help/hint_questions.h"
#include "help/hints.h"
#include "kob/msg/hints.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "save/undo_ring.h"
#include "shell/game_end.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "shell/turn_loop.h"
#include "support/transcript.h"

namespace kob::shell {
namespace {

using testing::Plain;
using testing::Unwrapped;

// A player at the keyboard: at every prompt he types the next line of his queue, with blanks
// after it for any <MORE> of the turn (the editor leaves leading blanks untyped). Before he
// types, `atPrompt` is told.
class Player : public con::Headless {
 public:
  std::deque<std::string> lines;
  std::function<void()> atPrompt;

  con::Key ReadKey() override {
    if (KeysLeft() == 0 && !lines.empty()) {
      if (atPrompt) atPrompt();
      TypeLine(lines.front()).Type("    ");
      lines.pop_front();
    }
    return Headless::ReadKey();
  }
};

// The game between two turns: what a turn starts from.
struct Moment {
  save::Snapshot state;
  RunState run;
};

Moment Now() {
  return {save::TakeSnapshot(), run};
}

void GoBackTo(const Moment& moment) {
  save::PutBack(moment.state);
  run = moment.run;
}

std::vector<std::string> WalkthroughCommands() {
  std::ifstream file(KOB_WALKTHROUGH_COMMANDS);
  std::vector<std::string> commands;
  for (std::string line; std::getline(file, line);) commands.push_back(line);
  return commands;
}

// The commands of a last hint: every run of words in capitals, as the player types them.
std::vector<std::string> CommandsIn(const std::string& hint) {
  static const std::regex kCapitals("\\b[A-Z]{2,}(?: [A-Z]{2,})*\\b");
  std::vector<std::string> commands;
  for (auto it = std::sregex_iterator(hint.begin(), hint.end(), kCapitals);
       it != std::sregex_iterator(); ++it)
    commands.push_back(it->str());
  return commands;
}

bool IsHintCommand(const std::string& line) {
  return !line.empty() && line[0] >= 'A' && line[0] <= 'Z';
}

int Score() {
  int sum = 0;
  for (int slot = 1; slot <= 40; ++slot) sum += game.PuzzleScore[slot];
  return sum;
}

bool Listed(char key) {
  for (const help::HintQuestion* q : help::OpenQuestions())
    if (q->key == key) return true;
  return false;
}

// One question followed: where the game starts, the commands that reach the state meant, and
// the hint done. In `play`, a line in capitals is the hint's next command, typed as the hint
// writes it; any other line is a move of the player's own (walking, fetching, waiting), and
// "wait for <text>" waits until the text shows, "wait for night" until Alan is in bed.
struct Row {
  char key;
  const char* what;
  int from;  // the walkthrough's line to start at (1-based); 0: where the question is first listed
  std::vector<std::string> reach;
  std::vector<std::string> play;
  std::function<bool()> done = nullptr;  // besides the slots: what else must hold at the end
};

class HintRecipes : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    player_ = std::make_unique<Player>();  // the active front end from here on
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000",
                               std::filesystem::path(Directory()) / "KOB.000");
  }

  // The walkthrough, from the title to the craft, with the game kept between every two
  // turns and the turn at which each question is first listed.
  void PlayTheWalkthrough() {
    player_->Type("b").Enter();
    StartUp();
    sys::SeedRandom(1);
    StartNewGame();
    const std::vector<std::string> commands = WalkthroughCommands();
    ASSERT_GT(commands.size(), 500u);
    int line = 0;
    player_->atPrompt = [&] {
      for (const help::HintQuestion* q : help::OpenQuestions())
        firstListed_.try_emplace(q->key, line);
    };
    for (const std::string& command : commands) {
      moments_.push_back(Now());
      ++line;
      player_->lines.push_back(command);
      PlayOneTurn();
      if (GameHasEnded()) break;
    }
    player_->atPrompt = nullptr;
    ASSERT_EQ(Score(), 2255) << "the walkthrough no longer wins";
  }

  // One turn with `command`; the text it printed, its line ends taken out.
  std::string Turn(const std::string& command) {
    player_->ClearTranscript();
    player_->lines.push_back(command);
    PlayOneTurn();
    return Unwrapped(player_->Transcript());
  }

  // At the next prompt: HINT, the question of `key` and all its hints, and back; then
  // `command`. Returns the last hint as the menu showed it.
  std::string ReadLastHint(char key, const std::string& command) {
    const help::HintQuestion* q = help::QuestionOfKey(key);
    // Blanks answer any <MORE> of a long list or a long hint, and choose nothing in the list.
    std::string keys = "   " + std::string(1, key);
    for (std::string_view nudge : q->nudges)
      if (!nudge.empty()) keys += 'y';
    keys += "      \r";  // the last hint's pause and the list again, then back to the game
    player_->ClearTranscript();
    player_->lines = {"hint", keys, command};
    PlayOneTurn();
    const std::string shown = Unwrapped(player_->Transcript());
    const std::size_t end = shown.find(Unwrapped(Plain(msg::HintNoMore)));
    const std::size_t start = shown.rfind("(Y/N)", end);
    if (end == std::string::npos || start == std::string::npos) return "";
    std::string hint = shown.substr(start + 5, end - start - 5);
    for (std::size_t at; (at = hint.find("<MORE>")) != std::string::npos;) hint.erase(at, 6);
    for (char& c : hint)
      if (c == '\n') c = ' ';
    return hint;
  }

  void Follow(const Row& row);

  std::unique_ptr<Player> player_;
  std::vector<Moment> moments_;  // before each line of the walkthrough
  std::map<char, int> firstListed_;
};

void HintRecipes::Follow(const Row& row) {
  SCOPED_TRACE(std::string("question ") + row.key + ", " + row.what);
  const int from = row.from != 0                    ? row.from
                   : firstListed_.contains(row.key) ? firstListed_[row.key]
                                                    : 0;
  ASSERT_GT(from, 0) << "the walkthrough never lists the question";
  GoBackTo(moments_[from - 1]);
  ASSERT_FALSE(row.play.empty());
  // The reach, one turn a line, up to the prompt where the hint is read.
  for (const std::string& line : row.reach) {
    Turn(line);
    ASSERT_FALSE(GameHasEnded()) << "reaching: " << line;
  }
  // At this prompt the question is listed and its last hint read; then the hint is done.
  const help::HintQuestion* q = help::QuestionOfKey(row.key);
  ASSERT_NE(q, nullptr);
  bool listed = false;
  player_->atPrompt = [&] {
    listed = Listed(row.key);
    player_->atPrompt = nullptr;
  };
  const std::string& first = row.play.front();
  const bool firstIsACommand = !first.starts_with("wait for ");
  const std::string hint = ReadLastHint(row.key, firstIsACommand ? first : "look");
  ASSERT_TRUE(listed) << "the question is not listed where the hint is read";
  ASSERT_FALSE(hint.empty()) << "no last hint shown";
  std::vector<std::string> typed;
  if (firstIsACommand && IsHintCommand(first)) typed.push_back(first);
  for (std::size_t i = firstIsACommand ? 1 : 0; i < row.play.size() && !GameHasEnded(); ++i) {
    const std::string& line = row.play[i];
    if (line == "wait for night") {
      for (int turns = 0; game.AlanState != 0; ++turns) {
        ASSERT_LT(turns, 120) << "still waiting for the night";
        Turn("wait");
      }
    } else if (line.starts_with("wait for ")) {
      const std::string awaited = line.substr(9);
      for (int turns = 0; Turn("wait").find(awaited) == std::string::npos; ++turns) {
        ASSERT_LT(turns, 120) << "still waiting for " << awaited;
        ASSERT_FALSE(GameHasEnded());
      }
    } else {
      if (IsHintCommand(line)) typed.push_back(line);
      Turn(line);
    }
  }
  const std::vector<std::string> commands = CommandsIn(hint);
  EXPECT_FALSE(play.GameOver) << "the player did not survive the hint\n" << player_->Transcript();
  EXPECT_EQ(typed, commands) << "the hint's commands, in capitals, are not the ones typed:\n"
                             << hint;
  for (Byte slot : q->solvedBy) {
    if (slot != 0) {
      EXPECT_NE(game.PuzzleScore[slot], 0) << "slot " << int(slot) << "\n" << hint;
    }
  }
  if (row.done) {
    EXPECT_TRUE(row.done()) << hint;
  }
}

TEST_F(HintRecipes, EveryQuestionsLastHintWinsItsPoints) {
  PlayTheWalkthrough();
  if (const char* path = std::getenv("KOB_HINT_RECIPES_REPORT")) {
    std::ofstream report(path);
    for (const help::HintQuestion& q : help::HintQuestions()) {
      if (!firstListed_.contains(q.key)) {
        report << q.key << ": never listed\n\n";
        continue;
      }
      const int from = firstListed_[q.key];
      GoBackTo(moments_[from - 1]);
      report << q.key << ": first listed at line " << from << " ("
             << WalkthroughCommands()[from - 1] << "), room " << int(game.CurrentRoom) << "\n"
             << ReadLastHint(q.key, "look") << "\n\n";
    }
  }
  const Row rows[] = {
      {'A',
       "out of the dungeon",
       0,
       {},
       {"n", "u", "n", "take torch", "s", "d", "s", "PULL CHAINS"}},
  };
  for (const Row& row : rows) Follow(row);
}

}  // namespace
}  // namespace kob::shell
