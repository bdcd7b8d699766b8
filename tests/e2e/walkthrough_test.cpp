// One whole game won, headless, from the first prompt to the button in the craft: every
// puzzle solved, never a dead end on the way, the score report and Alan's rating at the end.
// After every turn Alan's map shows only rooms the player has stood in and only lines that the
// rules lead along; by the end it shows every room of the world.
//
// The commands live in walkthrough.txt, one per line, with comments saying which puzzle each
// stretch solves. Two lines there are more than commands:
//   WAIT UNTIL <text>   waits, a turn at a time, until <text> shows before the prompt (at most
//                       80 turns); the script's next command is typed at that very prompt
//   LOOK UNTIL <text>   the same, looking about instead: a turn of one tick instead of four,
//                       for someone who only passes through
//   WAIT FOR NIGHT      waits, if need be, until Alan has gone to bed in his cell
//   SCORE <n>           the score must be <n> here, so a stray step is caught where it strays
//   GO TO <room>        walks the town's streets by the shortest way to room <room>, for the
//                       morning after the champers, which wakes the player anywhere in town
// and {DOOR} and {NAME} stand for the door word and the postman's name, read off the screen
// as a player reads them: the word from Yitshak's answer, the name from the postman's paper.
// KOB_WALKTHROUGH_LOG=<file> writes every turn, command and reply, to <file>.
// KOB_WALKTHROUGH_COMMANDS=<file> writes the commands alone, one per line, as typed: what
// `molverane-kob --plain --seed 1` needs after the country question to play the same game
// (bench/walkthrough.txt is made so, for the benchmark and the plain program's test).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "help/hints.h"
#include "help/map_page.h"
#include "kob/msg/ending.h"
#include "kob/msg/trade.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "save/commands.h"
#include "save/met_lines.h"
#include "save/undo_ring.h"
#include "shell/game_end.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "shell/turn_loop.h"
#include "shell/undo_again.h"
#include "story/describe.h"
#include "support/transcript.h"
#include "world/dead_ends.h"
#include "world/map.h"
#include "world/new_game.h"
#include "world/where.h"

namespace kob::shell {
namespace {

using testing::Plain;
using testing::Unwrapped;
using testing::WithoutLineEnds;

// The keyboard of a player who reads the screen before typing: when the scripted keys have run
// out at a prompt, `chooseCommand` is asked what to type, with everything printed so far.
class Keyboard : public con::Headless {
 public:
  std::function<std::string(const std::string& printed)> chooseCommand;

  con::Key ReadKey() override {
    if (KeysLeft() == 0 && chooseCommand) {
      // Spare blanks answer any <MORE> of the turn; those left over are leading blanks of
      // the next command line, which the editor does not type.
      TypeLine(std::exchange(chooseCommand, nullptr)(Unwrapped(Transcript()))).Type("    ");
    }
    return Headless::ReadKey();
  }
};

class WalkthroughTest : public ShellTest {
 protected:
  static constexpr std::uint32_t kSeed = 1;

  void SetUp() override {
    ShellTest::SetUp();
    keys_ = std::make_unique<Keyboard>();  // the active front end from here on
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000",
                               std::filesystem::path(Directory()) / "KOB.000");
    if (const char* path = std::getenv("KOB_WALKTHROUGH_LOG")) log_.open(path);
    if (const char* path = std::getenv("KOB_WALKTHROUGH_COMMANDS")) commands_.open(path);
  }

  // The title's country question and the <MORE> after the notice screen, then a new game.
  void StartTheGame() {
    keys_->Type("b").Enter();
    StartUp();
    sys::SeedRandom(kSeed);  // the same hold-ups, door word and postman's name every run
    StartNewGame();
    Log("(start)", keys_->Transcript());
  }

  // One turn, its command chosen at the prompt from what the turn has printed so far; returns
  // everything the turn printed, its line ends taken out.
  std::string Turn(std::function<std::string(const std::string& printed)> choose) {
    keys_->ClearTranscript();
    std::string command;
    keys_->chooseCommand = [&](const std::string& printed) {
      stoodIn_.insert(game.CurrentRoom);  // the prompt's room
      return command = choose(printed);
    };
    PlayOneTurn();
    // A game played to win never once becomes a game that cannot be won.
    EXPECT_FALSE(world::GameIsLost()) << "after " << command;
    EXPECT_EQ(play.DeadEndsTold, 0u) << "after " << command;
    stoodIn_.insert(game.CurrentRoom);  // where the command took the player
    CheckTheMap(command);
    Log(command, keys_->Transcript());
    if (commands_) commands_ << command << "\n";
    return Unwrapped(keys_->Transcript());
  }
  std::string Turn(const std::string& command) {
    return Turn([&](const std::string&) { return command; });
  }

  // Turns of `idle` until `seen` holds at a prompt; `then` is typed at that prompt.
  void Until(const std::string& idle, std::function<bool(const std::string& printed)> seen,
             const std::string& then) {
    bool done = false;
    for (int turns = 0; !done; ++turns) {
      ASSERT_LT(turns, 80) << "still waiting before \"" << then << "\"";
      ASSERT_FALSE(GameHasEnded());
      Turn([&](const std::string& printed) {
        done = seen(printed);
        return done ? then : idle;
      });
    }
  }

  void Log(const std::string& command, const std::string& printed) {
    if (log_)
      log_ << "> " << command << "   [room " << int(game.CurrentRoom) << ", clock "
           << int(game.DayClock) << ", score " << Score() << "]\n"
           << printed << "\n";
  }

  // Whether the rules lead from `from` to `to` now: an exit of the tables, or a way that a rule
  // makes (the Tube only while the card is in its slot and Grog not in the square's cubicle).
  static bool RulesLead(int from, int to) {
    for (int direction = 1; direction <= 8; ++direction) {
      if (world::ExitTo(direction, from) == to) return true;
    }
    for (const OtherWay& way : OtherWays) {
      if (way.from != from || way.to != to) continue;
      if (way.kind != WayKind::kTube) return true;
      return game.CardInserted == 1 && !(from == 1 && game.GorillaStep == 1);
    }
    return false;
  }

  // Every page shows only rooms the player has stood in, and only lines the rules lead along,
  // with an arrowhead where they lead one way only.
  void CheckTheMap(const std::string& command) {
    if (GameHasEnded()) return;
    for (int number = 1; number <= 4; ++number) {
      const help::MapPage page = help::BuildPage(number);
      for (const help::MapRoom& room : page.rooms)
        EXPECT_TRUE(stoodIn_.contains(room.room))
            << "after \"" << command << "\" the map shows room " << room.room;
      for (const help::MapLine& line : page.lines) {
        const bool ab = RulesLead(line.a, line.b), ba = RulesLead(line.b, line.a);
        EXPECT_TRUE(ab || ba) << "after \"" << command << "\" a line joins rooms " << line.a
                              << " and " << line.b;
        EXPECT_EQ(line.arrowAtB, ab && !ba) << command << ": " << line.a << "-" << line.b;
        EXPECT_EQ(line.arrowAtA, ba && !ab) << command << ": " << line.a << "-" << line.b;
      }
    }
  }

  static int Score() {
    int sum = 0;
    for (int slot = 1; slot <= 40; ++slot) sum += game.PuzzleScore[slot];
    return sum;
  }

  std::unique_ptr<Keyboard> keys_;
  std::set<int> stoodIn_;  // every room the player has stood in, as the turns show it
  std::ofstream log_;
  std::ofstream commands_;
};

// The door word from Yitshak's answer, in capitals as SAY wants it.
std::optional<std::string> DoorWordIn(const std::string& printed) {
  const std::string lead = Plain(msg::SellWordLead);
  const auto at = printed.find(lead);
  if (at == std::string::npos) return std::nullopt;
  std::smatch word;
  const std::string rest = printed.substr(at + lead.size());
  if (!std::regex_search(rest, word, std::regex("[A-Z][a-z]{5}"))) return std::nullopt;
  std::string upper = word.str();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The postman's name from his paper: a first name of three letters and a surname of seven.
std::optional<std::string> PostmanNameIn(const std::string& printed) {
  std::smatch name;
  if (!std::regex_search(printed, name, std::regex("\\b[A-Z][a-z]{2} [A-Z][a-z]{6}\\b")))
    return std::nullopt;
  return name.str();
}

// The moves that take the player from where he stands to `target` through the town (rooms 1
// to 22, but not through the police station, the Post Office or the slide house, which have
// ways of their own with visitors), by the exits as they stand now; empty when there is none.
std::vector<std::string> WayThroughTown(int from, int target) {
  static const std::array<std::string, 9> kMoves = {"", "n", "s", "e", "w", "u", "d", "in", "out"};
  std::array<int, 51> cameFrom{}, moveFrom{};
  std::vector<int> frontier{from};
  cameFrom[from] = from;
  for (std::size_t next = 0; next < frontier.size() && cameFrom[target] == 0; ++next) {
    const int room = frontier[next];
    if (room != from && (room > 22 || room == 13 || room == 17 || room == 19)) continue;
    for (int direction = 1; direction <= 8; ++direction) {
      const int to = world::ExitTo(direction, room);
      if (to == 0 || cameFrom[to] != 0) continue;
      cameFrom[to] = room;
      moveFrom[to] = direction;
      frontier.push_back(to);
    }
  }
  std::vector<std::string> moves;
  if (cameFrom[target] == 0) return moves;
  for (int room = target; room != from; room = cameFrom[room])
    moves.insert(moves.begin(), kMoves[moveFrom[room]]);
  return moves;
}

std::string Substituted(std::string line, const std::string& door, const std::string& name) {
  for (auto [token, value] : {std::pair{std::string("{DOOR}"), door}, {"{NAME}", name}}) {
    if (const auto at = line.find(token); at != std::string::npos) {
      EXPECT_FALSE(value.empty()) << token << " is used before the game has shown it";
      line.replace(at, token.size(), value);
    }
  }
  return line;
}

TEST_F(WalkthroughTest, EveryPuzzleSolvedAndTheGameWon) {
  std::ifstream script(std::filesystem::path(KOB_TESTS_DIR) / "e2e" / "walkthrough.txt");
  ASSERT_TRUE(script) << "walkthrough.txt is missing";
  StartTheGame();

  std::string door, name, line;
  int lineNumber = 0;
  while (std::getline(script, line) && !GameHasEnded()) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    SCOPED_TRACE("walkthrough.txt line " + std::to_string(lineNumber) + ": " + line);
    if (line.starts_with("SCORE ")) {
      ASSERT_EQ(Score(), std::stoi(line.substr(6)));
      continue;
    }
    if (line.starts_with("GO TO ")) {
      const int target = std::stoi(line.substr(6));
      const auto moves = WayThroughTown(game.CurrentRoom, target);
      ASSERT_TRUE(!moves.empty() || game.CurrentRoom == target) << "no way to room " << target;
      for (const std::string& move : moves) Turn(move);
      ASSERT_EQ(game.CurrentRoom, target);
      continue;
    }
    if (line.starts_with("WAIT UNTIL ") || line.starts_with("LOOK UNTIL ") ||
        line == "WAIT FOR NIGHT") {
      const std::string idle = line.starts_with("WAIT") ? "wait" : "look";
      std::string then;
      while (std::getline(script, then) && (++lineNumber, then.empty() || then[0] == '#')) {
      }
      ASSERT_FALSE(then.empty()) << "nothing to do after " << line;
      if (line == "WAIT FOR NIGHT") {
        Until(
            idle, [](const std::string&) { return game.AlanState == 0; }, then);
      } else {
        const std::string awaited = line.substr(11);
        Until(
            idle,
            [&](const std::string& printed) { return printed.find(awaited) != std::string::npos; },
            then);
      }
      continue;
    }
    const std::string printed = Turn(Substituted(line, door, name));
    if (auto word = DoorWordIn(printed)) door = *word;
    if (auto found = PostmanNameIn(printed); found && line.find("paper") != std::string::npos)
      name = *found;
    ASSERT_FALSE(GameHasEnded() && play.GameOver && std::getline(script, line))
        << "the game ended before the walkthrough did";
  }
  ASSERT_TRUE(GameHasEnded()) << "the last command did not end the game";

  keys_->ClearTranscript();
  keys_->Type("    ");
  EndOfGameReport();
  const std::string report = WithoutLineEnds(keys_->Transcript());
  Log("(the report)", keys_->Transcript());
  EXPECT_EQ(Score(), 2255);
  EXPECT_NE(report.find(Plain(msg::FinalScoreLeadIn) + "2255"), std::string::npos) << report;
  EXPECT_NE(report.find("93%"), std::string::npos) << report;
  EXPECT_NE(report.find(Plain(msg::Rating11)), std::string::npos) << report;
  EXPECT_EQ(report.find(Plain(msg::DeathNotice)), std::string::npos) << report;

  // By the end the map shows every room of the world, each seen by light.
  int shown = 0;
  for (int number = 1; number <= 4; ++number) {
    for (const help::MapRoom& room : help::BuildPage(number).rooms) {
      ++shown;
      EXPECT_TRUE(room.lit) << "room " << room.room << " has no title";
    }
  }
  EXPECT_EQ(shown, kRoomCount);
}

// The open questions of HINT, by their text.
std::vector<std::string> QuestionsOpen() {
  std::vector<std::string> questions;
  for (const help::HintQuestion* q : help::OpenQuestions()) questions.emplace_back(q->question);
  return questions;
}

// At every point of the winning game (bench/walkthrough.txt holds the commands that the test
// above typed): SAVE, then RESTORE in a program that has met nothing yet, lists the same HINT
// questions as before; and at every prompt the command and its UNDO leave the save file, with
// its record of what was met, byte for byte as it was.
TEST_F(WalkthroughTest, AtEveryPointSaveRestoreAndUndoLoseNothing) {
  std::ifstream script(std::filesystem::path(KOB_TESTS_DIR) / ".." / "bench" / "walkthrough.txt");
  ASSERT_TRUE(script) << "bench/walkthrough.txt is missing";
  StartTheGame();
  int point = 0;
  const auto saveAndRestore = [&] {
    const std::vector<std::string> questions = QuestionsOpen();
    const save::Snapshot before = save::TakeSnapshot();
    const RunState runBefore = run;
    keys_->TypeLine("y").TypeLine("");  // to KOB.DAT, the default
    save::SaveGame();
    world::NewGameWorld();  // a program started afresh, that has met nothing
    world::ResetGameVariables();
    keys_->TypeLine("y").TypeLine("");
    save::RestoreGame();
    EXPECT_EQ(QuestionsOpen(), questions) << "after command " << point;
    save::PutBack(before);
    run = runBefore;
  };
  std::string command;
  while (std::getline(script, command) && !GameHasEnded()) {
    ++point;
    saveAndRestore();
    std::vector<std::string> atPrompt;
    Turn([&](const std::string&) {
      atPrompt = save::GameAndRecordLines();
      return command;
    });
    if (GameHasEnded()) break;
    // The next prompt takes the command back, and the one after types it again.
    keys_->TypeLine("undo");
    Turn([&](const std::string&) {
      EXPECT_EQ(save::GameAndRecordLines(), atPrompt)
          << "UNDO of command " << point << ": " << command;
      return command;
    });
  }
  EXPECT_TRUE(GameHasEnded()) << "the walkthrough no longer wins: " << point << " commands";
  EXPECT_EQ(Score(), 2255);
}

}  // namespace
}  // namespace kob::shell
