// A random player for long runs: seeded games of commands drawn from the game's own words
// (verbs, noun words, character words, ask topics, directions and the words that open doors),
// played headless a whole turn at a time, with the world's invariants and the dead ends'
// finality checked after every turn.
// The soak test and the turn fuzz target both play with it.
#pragma once

#include <bitset>
#include <cstdio>
#include <random>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "handlers/ask_replies.h"
#include "handlers/character_table.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "shell/startup.h"
#include "shell/turn_loop.h"
#include "support/save_round_trip.h"
#include "support/world_invariants.h"
#include "text/scramble.h"
#include "world/dead_ends.h"
#include "world/map.h"

namespace kob::testing {

// A turn that keeps asking for keys however it is answered.
struct TurnHangs : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The headless console with a player behind it: the keys of the turn's command are typed
// when the empty prompt appears, and every other wait gets "Y", Enter, "Q", Enter in turn,
// which answers a <MORE> pause, confirms a question (QUIT ends the game), names a file for
// SAVE and RESTORE and leaves the help menus. Keys queued with Type() go first. Nothing is
// ever typed ahead, so a <MORE> discards nothing.
class SoakConsole : public con::Headless {
 public:
  static constexpr int kMostAnswersPerTurn = 400;

  // The command for the next prompt, as a line or as keys (Enter is added).
  void Next(std::string_view command) {
    std::vector<con::Key> keys;
    for (char c : command) keys.push_back({static_cast<std::uint8_t>(c), 0});
    NextKeys(std::move(keys));
  }
  void NextKeys(std::vector<con::Key> keys) {
    command_ = std::move(keys);
    command_.push_back({13, 0});
    answers_ = 0;
  }
  // A new turn with no command: every wait is answered.
  void AnswerOnly() {
    command_.clear();
    answers_ = 0;
  }
  // Whether the prompt came and took the command.
  bool Typed() const { return command_.empty(); }

  con::Key ReadKey() override {
    if (KeysLeft() == 0 && !command_.empty() && AtEmptyPrompt()) {
      for (con::Key key : command_) Press(key);
      command_.clear();
    }
    if (KeysLeft() > 0) return Headless::ReadKey();
    if (++answers_ > kMostAnswersPerTurn) throw TurnHangs("a turn keeps waiting for keys");
    static constexpr con::Key kAnswers[] = {{'Y', 0}, {13, 0}, {'Q', 0}, {13, 0}};
    return kAnswers[(answers_ - 1) % 4];
  }
  bool KeyPressed() override { return false; }

 private:
  bool AtEmptyPrompt() const {
    return RowText(con::kScreenHeight) == ">" && CursorX() == 3 && CursorY() == con::kScreenHeight;
  }

  std::vector<con::Key> command_;
  int answers_ = 0;
};

// The game's words, and random commands made of them.
class SoakVocabulary {
 public:
  explicit SoakVocabulary(std::uint32_t seed) : draw_(seed) {}

  // About a quarter are ways to go, so that the player gets about; one in sixty saves or
  // restores; the rest use the objects, the people and the words they answer to.
  std::string Command() {
    const int roll = Pick(20);
    if (roll < 5) return Direction();
    if (roll < 7) return std::string(Any(kBareVerbs));
    if (roll < 13) return std::string(Any(kObjectVerbs)) + " " + Noun();
    if (roll < 15) return std::string(Any(kCharacterVerbs)) + " " + Character();
    if (roll == 15) return "ASK " + Character() + " ABOUT " + Topic();
    if (roll == 16) return "GIVE " + Noun() + " TO " + Character();
    if (roll == 17) return "SAY " + Secret();
    if (roll == 18) return std::string(Any(kObjectVerbs)) + " IT";
    return std::string(Pick(3) == 0 ? Any(kFileVerbs) : Any(kDirections));
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(draw_); }
  template <typename List>
  std::ranges::range_value_t<List> Any(const List& list) {
    return list[Pick(static_cast<int>(std::size(list)))];
  }
  static std::string Trimmed(std::string_view word) {
    while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
    return std::string(word);
  }

  // Half the time something at hand: an object here or with the player.
  std::string Noun() {
    if (Pick(10) == 0) return std::string(Any(kOtherNouns));
    std::vector<int> atHand;
    for (int i = 1; i <= kObjectCount; ++i) {
      if (game.ObjectHeld[i] == kCarried || game.ObjectHeld[i] == kWorn ||
          game.ObjectRoom[i] == game.CurrentRoom)
        atHand.push_back(i);
    }
    if (!atHand.empty() && Pick(2) == 0) return Trimmed(NounTable[Any(atHand)]);
    return Trimmed(NounTable[1 + Pick(kObjectCount)]);
  }
  // Half the time a way that leads somewhere from here.
  std::string Direction() {
    static constexpr std::string_view kWords[] = {"N", "S", "E", "W", "U", "D", "IN", "OUT"};
    const int r = game.CurrentRoom;
    if (r < 1 || r > kRoomCount || Pick(2) == 0) return std::string(Any(kDirections));
    const Byte exits[] = {game.ExitNorth[r], game.ExitSouth[r], game.ExitEast[r], ExitWest[r],
                          game.ExitUp[r],    game.ExitDown[r],  ExitIn[r],        ExitOut[r]};
    std::vector<std::string_view> open;
    for (int d = 0; d < 8; ++d)
      if (exits[d] != 0) open.push_back(kWords[d]);
    return std::string(open.empty() ? Any(kDirections) : Any(open));
  }
  std::string Character() {
    return Trimmed(handlers::CharacterWordOf(1 + Pick(handlers::kCharacterCount)).match);
  }
  std::string Topic() {
    const int roll = Pick(3);
    if (roll == 0) return Noun();
    if (roll == 1) return Character();
    return Trimmed(handlers::ask::TopicWords[1 + Pick(49)]);
  }
  // The words that open doors when said in the right room: the six letters made by SELL, the
  // postman's name, the troll's password, Alan's homing word; or a topic said anywhere.
  std::string Secret() {
    const int roll = Pick(5);
    if (roll == 0) return game.DoorWord.Str();
    if (roll == 1) return Trimmed(game.PostmanName.View());
    if (roll == 2) return ReverseShiftDown(run.TrollPassword);
    if (roll == 3) return "INVOICES";
    return Topic();
  }

  static constexpr std::string_view kDirections[] = {
      "N",     "S",        "E",          "W",        "U",         "D",     "IN",
      "OUT",   "GO NORTH", "WALK SOUTH", "RUN EAST", "MOVE WEST", "GO UP", "GO DOWN",
      "ENTER", "LEAVE",    "EXIT",       "INSIDE",   "OUTSIDE",   "SLIDE"};
  static constexpr std::string_view kBareVerbs[] = {
      "LOOK",   "L",      "I",     "INVENTORY", "LIST",  "SCORE",   "WAIT",     "PULL",    "DIG",
      "SWIM",   "PRAY",   "SIT",   "STAND",     "SPIT",  "CLIMB",   "JUMP",     "YELL",    "SLEEP",
      "KNEEL",  "FLY",    "MILK",  "FUSE",      "SHORT", "OPEN",    "CLOSE",    "UNLOCK",  "PRESS",
      "PUSH",   "FLUSH",  "RING",  "CHOP",      "POP",   "BURST",   "SELL",     "BUY",     "PAY",
      "OIL",    "PLANT",  "BURY",  "EAT",       "DRINK", "GET ALL", "DROP ALL", "HUM",     "CRY",
      "MUTTER", "BURP",   "MEND",  "OOPS",      "HUG",   "LAUGH",   "PANIC",    "VERSION", "QUIT",
      "STEAL",  "PADDLE", "SMASH", "INSERT",    "WAVE",  "CUT"};
  static constexpr std::string_view kObjectVerbs[] = {
      "GET",        "TAKE",  "PICK UP", "DROP",     "WEAR",    "PUT ON",   "REMOVE", "TAKE OFF",
      "EXAMINE",    "X",     "READ",    "LOOK AT",  "LOOK IN", "EAT",      "DRINK",  "WAVE",
      "SHOW",       "FEED",  "INSERT",  "OIL",      "CUT",     "CHOP",     "POP",    "OPEN",
      "UNLOCK",     "FUSE",  "TURN ON", "TURN OFF", "LIGHT",   "BURY",     "PLANT",  "RING",
      "SIT ON",     "PUSH",  "BUY",     "SELL",     "HIT",     "SWALLOW",  "CHEW",   "OFFER",
      "EXTINGUISH", "FLUSH", "MILK",    "CLIMB",    "PULL",    "DIG WITH", "BREAK",  "SHORT WITH"};
  static constexpr std::string_view kCharacterVerbs[] = {
      "ASK",   "EXAMINE", "LOOK AT", "TALK TO", "TELL",     "KISS", "MARRY", "HIT",
      "KILL",  "ATTACK",  "KICK",    "PUNCH",   "STRANGLE", "FEED", "MILK",  "CLIMB",
      "PRESS", "FLUSH",   "SWIM IN", "X",       "FOLLOW",   "WAKE", "ROB"};
  static constexpr std::string_view kOtherNouns[] = {"BOTTLE", "COSTUME", "POST", "ALL", "THEM"};
  static constexpr std::string_view kFileVerbs[] = {"SAVE", "RESTORE", "LOAD"};

  std::mt19937 draw_;
};

// One seeded game: the commands played, and the first fault found (empty if none).
struct SoakGame {
  std::uint32_t seed = 0;
  std::vector<std::string> commands;
  std::string fault;
  int turns = 0;
  bool ended = false;                 // by a death, the winning move or a confirmed QUIT
  std::bitset<kRoomCount + 1> rooms;  // the rooms the player stood in after a turn

  // The seed and the commands, enough to play the game again.
  std::string Replay() const {
    std::string text =
        "seed " + std::to_string(seed) + ", " + std::to_string(commands.size()) + " commands:\n";
    for (const std::string& command : commands) text += "  " + command + "\n";
    return text;
  }
};

// What is wrong with the dead ends after a turn: a lost game that can be won again (a row
// that held was not final, and no other took its place; only a RESTORE may bring back a
// winnable game), or a dead end that holds and was not told in the turn it came about.
// `lost` carries whether the game was lost after the turn before.
inline std::string DeadEndFault(bool& lost, std::string_view command) {
  const bool lostNow = world::GameIsLost();
  const bool restored = command.starts_with("RESTORE") || command.starts_with("LOAD");
  std::string fault;
  if (lost && !lostNow && !restored && !play.GameOver) fault = "a lost game can be won again\n";
  lost = lostNow;
  if (play.GameOver || !run.TellDeadEnds) return fault;
  for (int row = 1; row <= world::kDeadEndCount; ++row) {
    const bool told = (play.DeadEndsTold >> (row - 1) & 1) != 0;
    if (world::Holds(static_cast<world::DeadEnd>(row)) && !told)
      fault += "dead end " + std::to_string(row) + " holds untold\n";
  }
  return fault;
}

// Called with every command before it is played, so that a crash can still name the game.
using CommandWatcher = void (*)(const SoakGame&);

// Plays one game from the new-game set-up (KOB.000 must be in the current directory, or
// already loaded) for at most `turnLimit` turns, or until it ends or a rule breaks. `console`
// must be the installed front end; the game's own random draws are seeded with `seed` too.
// With `log`, everything each turn printed is added to it after its command. With an
// `opening`, its commands come first, on the game's draws seeded with 1 (bench/walkthrough.txt
// is such an opening), and the random ones follow, the draws seeded with `seed` from there.
inline SoakGame PlaySoakGame(SoakConsole& console, std::uint32_t seed, int turnLimit,
                             CommandWatcher watch = nullptr, std::string* log = nullptr,
                             std::span<const std::string> opening = {}) {
  SoakGame result;
  result.seed = seed;
  bool lost = false;
  game = GameState{};
  play = PlayState{};
  std::remove("Q");  // no game restores what an earlier one saved
  std::remove("Y");
  sys::SeedRandom(opening.empty() ? seed : 1);
  SoakVocabulary words(seed);
  try {
    shell::StartNewGame();
    while (result.turns < turnLimit && result.fault.empty()) {
      const auto turn = static_cast<std::size_t>(result.turns);
      if (turn == opening.size() && turn > 0) sys::SeedRandom(seed);
      result.commands.push_back(turn < opening.size() ? opening[turn] : words.Command());
      if (watch != nullptr) watch(result);
      console.Next(result.commands.back());
      console.ClearTranscript();
      shell::PlayOneTurn();
      ++result.turns;
      if (!console.Typed() && !play.GameOver) result.fault = "no prompt took the command\n";
      if (log != nullptr) *log += "\n[" + result.commands.back() + "]\n" + console.Transcript();
      if (result.fault.empty()) result.fault = WorldFaults();
      if (result.fault.empty()) result.fault = SaveRefusal();
      if (result.fault.empty()) result.fault = DeadEndFault(lost, result.commands.back());
      if (game.CurrentRoom <= kRoomCount) result.rooms.set(game.CurrentRoom);
      const bool statusDrawn = play.Handled != 0 || shell::GameHasEnded();
      if (statusDrawn && result.fault.empty()) result.fault = StatusLineFault(console);
      if (shell::GameHasEnded()) {
        result.ended = true;
        break;
      }
    }
  } catch (const TurnHangs& hang) {
    result.fault = hang.what();
  }
  return result;
}

}  // namespace kob::testing
