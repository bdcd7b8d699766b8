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
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "shell/turn_loop.h"
#include "support/transcript.h"
#include "world/map.h"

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
// writes it; any other line is a move of the player's own, as the hint tells it in words:
//   "walkthrough N-M"     the walkthrough's lines N to M
//   "wait for <text>"     waits until the text shows, and types the next line at that prompt;
//                         "look for <text>" looks about instead
//   "wait for night"      waits until Alan has gone to bed in his cell
//   "wait for the body"   waits until the postman's body has gone for good
//   "wait for the guard"  waits until the guard has reached the cellar on his round
//   "out of doors"        goes out until the sky is overhead
//   "say his name"        says the postman's name as his paper shows it
// and anything else is typed.
struct Row {
  char key;
  const char* what;
  int from;  // the walkthrough's line to start at (1-based); 0: where the question is first listed
  std::vector<std::string> reach;
  std::vector<std::string> play;
  std::function<bool()> done = nullptr;  // what else must hold at the end
  bool points = true;                    // the question's slots are awarded at the end
};

// A wait for a text on the screen, rather than for a state of the game.
bool IsAwaitedText(const std::string& line) {
  return line != "wait for night" && line != "wait for the body" && line != "wait for the guard";
}

bool IsDirective(const std::string& line) {
  return line.starts_with("wait for ") || line.starts_with("look for ") || line == "out of doors" ||
         line == "say his name";
}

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

  // One line of a row's play or reach: a command, or one of the moves that Row lists.
  void Do(const std::string& line);
  void Until(const std::string& idle, const std::string& awaited, const std::string& then);
  void WaitWhile(const std::function<bool()>& still, const char* what);
  void Follow(const Row& row);

  std::unique_ptr<Player> player_;
  std::vector<Moment> moments_;  // before each line of the walkthrough
  std::map<char, int> firstListed_;
};

// The walkthrough's lines put in where a row names them.
std::vector<std::string> Expanded(const std::vector<std::string>& lines) {
  static const std::vector<std::string> walkthrough = WalkthroughCommands();
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (!line.starts_with("walkthrough ")) {
      out.push_back(line);
      continue;
    }
    const int first = std::stoi(line.substr(12));
    const int last = std::stoi(line.substr(line.find('-') + 1));
    for (int n = first; n <= last; ++n) out.push_back(walkthrough[n - 1]);
  }
  return out;
}

// Turns of `idle` until `awaited` shows before a prompt, where `then` is typed.
void HintRecipes::Until(const std::string& idle, const std::string& awaited,
                        const std::string& then) {
  bool seen = false;
  for (int turns = 0; !seen; ++turns) {
    ASSERT_LT(turns, 120) << "still waiting for " << awaited;
    ASSERT_FALSE(GameHasEnded()) << "waiting for " << awaited;
    player_->ClearTranscript();
    player_->atPrompt = [&] {
      seen = Unwrapped(player_->Transcript()).find(awaited) != std::string::npos;
      player_->lines = {seen ? then : idle};
    };
    player_->lines = {idle};
    PlayOneTurn();
  }
  player_->atPrompt = nullptr;
}

// Waits a turn at a time while `still` holds.
void HintRecipes::WaitWhile(const std::function<bool()>& still, const char* what) {
  for (int turns = 0; still() && !GameHasEnded(); ++turns) {
    ASSERT_LT(turns, 40) << "still waiting: " << what;
    Turn("wait");
  }
}

void HintRecipes::Do(const std::string& line) {
  if (line == "wait for night") {
    WaitWhile([] { return game.AlanState != 0; }, "night");
  } else if (line == "wait for the body") {
    WaitWhile([] { return game.ObjectHeld[25] != kGoneForGood; }, "the body to go");
  } else if (line == "wait for the guard") {
    WaitWhile([] { return game.GuardStep < 58; }, "the guard to reach the cellar");
  } else if (line == "out of doors") {
    for (int turns = 0; RoomKind[game.CurrentRoom] == kIndoors; ++turns) {
      ASSERT_LT(turns, 3) << "no way out of room " << int(game.CurrentRoom);
      Turn("out");
    }
  } else if (line == "say his name") {
    Turn("say " + std::string(game.PostmanName.View()));
  } else {
    Turn(line);
  }
}

void HintRecipes::Follow(const Row& row) {
  SCOPED_TRACE(std::string("question ") + row.key + ", " + row.what);
  const int from = row.from != 0                    ? row.from
                   : firstListed_.contains(row.key) ? firstListed_[row.key]
                                                    : 0;
  ASSERT_GT(from, 0) << "the walkthrough never lists the question";
  GoBackTo(moments_[from - 1]);
  const std::vector<std::string> reach = Expanded(row.reach), lines = Expanded(row.play);
  ASSERT_FALSE(lines.empty());
  // The reach, up to the prompt where the hint is read.
  for (const std::string& line : reach) {
    if (line.starts_with("wait for ") && IsAwaitedText(line)) {
      // The text shows at the prompt where the hint is then read.
      Until("wait", line.substr(9), "look");
    } else {
      Do(line);
    }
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
  const bool firstIsTyped = !IsDirective(lines.front());
  const std::string hint = ReadLastHint(row.key, firstIsTyped ? lines.front() : "look");
  ASSERT_TRUE(listed) << "the question is not listed where the hint is read";
  ASSERT_FALSE(hint.empty()) << "no last hint shown";
  std::vector<std::string> typed;
  for (std::size_t i = 0; i < lines.size() && !GameHasEnded(); ++i) {
    const std::string& line = lines[i];
    const bool awaits = line.starts_with("wait for ") || line.starts_with("look for ");
    if (awaits && IsAwaitedText(line)) {
      ASSERT_LT(i + 1, lines.size()) << "nothing to do after " << line;
      const std::string& then = lines[++i];
      if (IsHintCommand(then)) typed.push_back(then);
      Until(line.substr(0, 4), line.substr(9), then);
      continue;
    }
    if (IsHintCommand(line)) typed.push_back(line);
    if (i > 0 || !firstIsTyped) Do(line);
  }
  EXPECT_FALSE(play.GameOver) << "the player did not survive the hint\n" << player_->Transcript();
  EXPECT_EQ(typed, CommandsIn(hint))
      << "the hint's commands, in capitals, are not the ones typed:\n"
      << hint;
  for (Byte slot : q->solvedBy) {
    if (row.points && slot != 0) {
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
  auto lies = [](int object, int room) {
    return game.ObjectRoom[object] == room && game.ObjectHeld[object] == kNotHeld;
  };
  auto with = [](int object) {
    return game.ObjectHeld[object] != kNotHeld && game.ObjectRoom[object] == 0;
  };
  // The postman's body from where it is to the guard's round: down the Tube (the player in the
  // square), up through the caves to the cellar, the hatch shut, Grog drenched, the body gone,
  // the name said, and the guard all the way to the cellar without finding anything.
  // clang-format off
  auto fromTheShore = [](const std::string& name) {
    return std::vector<std::string>{"s", "s", "s", "s", "s", "d", "WEAR AQUALUNG", "SWIM", "SWIM",
                                    "take torch", "wait for the body", "e", name,
                                    "wait for the guard"};
  };
  auto andTheBodyGone = [&](std::vector<std::string> lines, const std::string& name) {
    for (const char* line : {"out", "u", "n", "n", "n", "n", "n", "d", "BURY BODY", "u",
                             "CLOSE HATCH"})
      lines.push_back(line);
    for (const std::string& line : fromTheShore(name)) lines.push_back(line);
    return lines;
  };
  auto uncaught = [] { return game.PuzzleScore[22] != 0 && game.GuardStep >= 58; };
  const std::vector<std::string> theKill = {"look for The postman hurries in", "HIT POSTMAN",
                                            "TAKE BODY", "TAKE PAPER", "READ PAPER", "n",
                                            "PRESS BUTTON"};
  // clang-format on
  std::vector<std::string> leverFirst = {"pull lever", "walkthrough 376-399"};
  leverFirst.insert(leverFirst.end(), theKill.begin(), theKill.end());
  std::vector<std::string> hatchOpen = {"u", "CLOSE HATCH"};
  for (const std::string& line : fromTheShore("SAY CEL CUBENIR")) hatchOpen.push_back(line);

  // clang-format off
  const Row rows[] = {
    {'A', "in the dark, nothing in hand", 0, {},
     {"n", "u", "n", "TAKE ALL", "s", "d", "s", "PULL CHAINS"}},
    {'B', "at the start, the gristle not met", 0, {}, {"walkthrough 3-231", "drop gristle"}},
    {'B', "the gristle carried to the foot of the glacier", 232, {}, {"DROP GRISTLE"}},
    {'C', "in the meadow", 0, {}, {"MILK MAVIS"}},
    {'D', "Alan's word heard, wand and torch carried", 0, {},
     {"wait for night", "SAY INVOICES", "WAVE WAND"}},
    {'E', "in the police station in uniform", 0, {}, {"WEAR UNIFORM", "TAKE BOOTS"}},
    {'E', "turned away by the sergeant", 16, {"e", "e", "in"},
     {"w", "in", "out", "WEAR UNIFORM", "e", "in", "TAKE BOOTS"}},
    {'F', "the champers seen, the milk and the tape carried", 0, {},
     {"drop torch", "drop carnation", "TAKE CHAMPERS", "DRINK CHAMPERS", "SPIT", "TAKE SEED",
      "out of doors", "PLANT SEED"}},
    {'G', "in the ring with the milk", 0, {}, {"DROP MILK"}},
    {'H', "at the Tube Station with the card", 0, {}, {"INSERT CARD", "TAKE CARD", "PRESS BUTTON"}},
    {'I', "the drowned bell heard in the square", 10, {"wait for St Grizzle"}, {"PRAY"}},
    {'J', "the chair taken before the bout", 0, {}, {"walkthrough 58-156", "SIT ON CHAIR"}},
    {'K', "the postman felled, Ernie still waiting", 0, {},
     {"walkthrough 424-466", "GIVE TELEGRAM TO ERNIE", "GIVE SKATES TO ERNIE", "DIG"}},
    {'L', "held up, with the pig", 0, {},
     {"GIVE PIG TO THIEF", "walkthrough 120-198", "GIVE TICKET TO THIEF"}},
    {'M', "in the Sandy Cave with spade and crowbar", 0, {}, {"DIG", "OPEN HATCH WITH CROWBAR"}},
    {'N', "the bell seen in the Sandy Cave", 0, {},
     {"dig", "open hatch with crowbar", "drop crowbar", "take bell", "RING BELL"}},
    {'O', "in the cellar with the tape", 0, {}, {"GIVE TAPE TO PIRATE"}},
    {'P', "the poorly animals seen, the medicine not met", 0, {},
     {"walkthrough 130-248", "GIVE MEDICINE TO WALRUS"}},
    {'R', "the boxer fled, the chair not met", 0, {},
     {"walkthrough 36-131", "DROP CHAIR", "WEAR GLOVES", "walkthrough 133-137", "PRESS BUTTON",
      "walkthrough 139-149", "PRESS BUTTON", "walkthrough 151-155", "TAKE EARMUFFS"},
     [&] { return game.BoxerState == 7 && with(44); }},
    {'S', "the lever not pulled, the postman alive", 375, {"ask alan about postman"},
     andTheBodyGone(leverFirst, "say his name"), uncaught},
    {'S', "the lever pulled, the postman alive", 400, {"ask alan about postman"},
     andTheBodyGone(theKill, "say his name"), uncaught},
    {'S', "the body lying where the postman fell", 0, {},
     andTheBodyGone({"read paper", "TAKE BODY", "take telegram", "take skates", "n",
                     "PRESS BUTTON"}, "SAY CEL CUBENIR"), uncaught},
    {'S', "the body buried, the hatch open", 439, {}, hatchOpen, uncaught},
    {'S', "the body buried under the shut hatch", 441, {}, fromTheShore("SAY CEL CUBENIR"),
     uncaught},
    {'T', "on the glacier in boots", 0, {}, {"TAKE MEDICINE"}},
    {'U', "in the cell with Alan and the wand", 0, {}, {"WAVE WAND"}},
    {'V', "the carnation and the flag in their rooms", 0, {}, {"PRESS PINK", "PRESS RED"},
     [&] { return lies(6, 10) && lies(7, 6); }, false},
    {'W', "in the sewer, the key washed up", 0, {}, {"TAKE KEY", "UNLOCK DOOR WITH KEY"}},
    {'W', "Grog has taken the key", 292, {"take key", "out", "out", "n", "n", "n", "e", "s", "s"},
     {"n", "take key", "n", "w", "s", "s", "in", "in", "FLUSH KEY", "out", "out", "n", "n", "e",
      "s", "s", "EAT FRUIT", "n", "n", "w", "s", "s", "in", "in", "out", "out", "n", "n", "e", "s",
      "s", "s", "TAKE KEY", "UNLOCK DOOR WITH KEY"}},
    {'X', "in the Blue Cave with the spoon", 0, {}, {"FUSE FORCEFIELD WITH SPOON"}},
    {'Y', "in the Painted Cave, the word bought", 0, {}, {"SAY FUKENO"}},
    {'Z', "at the lever with the oil, the card not yet had", 0, {},
     {"OIL LEVER", "walkthrough 331-374", "PULL LEVER"}},
    {'1', "on the lake shore, Mavis milked once", 0, {},
     {"walkthrough 377-383", "RING BELL", "n", "e", "PRESS BUTTON", "out", "MILK MAVIS"}},
    {'2', "on the lake shore, the aqualung not had", 0, {},
     {"walkthrough 377-394", "GIVE CARD TO TAILOR", "walkthrough 396-446", "WEAR AQUALUNG",
      "EAT CARROT", "SWIM", "TAKE ALL", "SWIM", "TAKE TORCH"},
     [&] { return with(34) && with(12); }},
    {'3', "in the guardroom, the body gone", 0, {}, {"SAY CEL CUBENIR"}},
    {'4', "in the guardroom with the bomb", 0, {},
     {"say Cel Cubenir", "u", "DROP BOMB", "d", "LOOK IN SAFE"}, [&] { return lies(13, 32); }},
    {'5', "on the cliff top, ready", 0, {}, {"POP BALLOON"}},
    {'6', "in the troll's cave, the axe not yet had", 0, {},
     {"SAY PARSNIPS ARE PURPLE", "walkthrough 492-547", "CHOP DOOR"}},
    {'7', "in the Long Tunnel with the mirror", 0, {}, {"WAVE MIRROR"}},
    {'8', "at the craft by day", 0, {}, {"in", "wait for night", "PRESS BUTTON"}},
  };
  // clang-format on
  for (const Row& row : rows) Follow(row);
}

}  // namespace
}  // namespace kob::shell
