// HINT: the word itself, which questions are open, the hints one at a time, the record of what
// was met across a RESTORE, and a menu that changes nothing in the game.
#include "help/hints.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "help/hint_questions.h"
#include "kob/msg/hints.h"
#include "platform/system.h"
#include "save/save_file.h"
#include "save/save_fixture.h"
#include "shell/turn_loop.h"
#include "text/expand.h"
#include "text/printer.h"
#include "world/met.h"

namespace kob {
namespace {

using help::HintQuestion;

constexpr char kEnter[] = "\r";

class HintTest : public testing::SaveTest {
 protected:
  // The questions open now, by their packed text.
  static std::set<std::string_view> OpenNow() {
    std::set<std::string_view> open;
    for (const HintQuestion* q : help::OpenQuestions()) open.insert(q->question);
    return open;
  }
  static bool Open(std::string_view question) { return OpenNow().contains(question); }

  // The hint menu with these keys, from a fresh transcript.
  std::string Menu(std::string_view keys) {
    console.ClearTranscript();
    console.Type(keys);
    help::HintMenu();
    return console.Transcript();
  }
};

// HINT is read as UNDO and AGAIN are: a full stop or "!" at the end makes no difference, and
// words after it still ask for the menu, which lists the questions.
TEST(HintCommand, HintOrHintsFirstIsHint) {
  struct Case {
    const char* line;
    bool hint;
  } cases[] = {
      {"HINT", true},
      {"hints", true},
      {"  Hint  ", true},
      {"hInTs", true},
      {"hint.", true},
      {"HINTS!", true},
      {"hint !", true},
      {"HINT ALAN", true},
      {"hints please.", true},
      {"hinter", false},
      {"HIN", false},
      {"hint-a", false},
      {"ask alan about hint", false},
      {"", false},
      {"   ", false},
      {"!", false},
  };
  for (const Case& c : cases) EXPECT_EQ(help::IsHintCommand(c.line), c.hint) << c.line;
}

// Each case sets up a game and names questions that must be open and that must not.
TEST_F(HintTest, TheListHoldsOnlyMetQuestionsThatNoSolvedPuzzleAnswers) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::vector<std::string_view> open, closed;
  } cases[] = {
      {"a new game in the dungeon",
       [] {},
       {msg::HintDungeonQ},
       {msg::HintMilkQ, msg::HintPrayQ, msg::HintBuzzardsQ, msg::HintSlideQ}},
      {"out of the dungeon, in the square",
       [] {
         game.PuzzleScore[1] = 10;
         game.CurrentRoom = 1;
       },
       {msg::HintPrayQ, msg::HintInvoicesQ, msg::HintTubeQ},
       {msg::HintDungeonQ, msg::HintMilkQ, msg::HintBoxerQ}},
      {"in the ring, the boxer unbeaten",
       [] { game.CurrentRoom = 29; },
       {msg::HintBoxerQ},
       {msg::HintBoutQ}},
      {"the boxer gone, his gloves carried",
       [] {
         game.PuzzleScore[5] = 50;
         Give(15);
       },
       {msg::HintBoutQ},
       {msg::HintBoxerQ}},
      {"the sewer key carried far from the sewer",
       [] { Give(10); },
       {msg::HintSewerQ},
       {msg::HintForceQ}},
      {"one of the five swaps still to do",
       [] {
         game.CurrentRoom = 41;
         for (int slot : {13, 15, 16, 25}) game.PuzzleScore[slot] = 1;
       },
       {msg::HintButtonsQ},
       {}},
      {"all five swaps done",
       [] {
         game.CurrentRoom = 41;
         for (int slot : {13, 15, 16, 25, 28}) game.PuzzleScore[slot] = 1;
       },
       {},
       {msg::HintButtonsQ}},
      {"every award earned: only the warning of the slide stays",
       [] {
         play.Met.RoomVisited[19] = kVisitedLit;
         for (int slot = 1; slot <= 40; ++slot) game.PuzzleScore[slot] = slot == 14 ? 0 : 1;
       },
       {msg::HintSlideQ},
       {msg::HintDungeonQ, msg::HintCraftQ, msg::HintThiefQ, msg::HintTermiteQ}},
  };
  for (const Case& c : cases) {
    testing::FreshGameInPlay();
    c.setUp();
    for (std::string_view q : c.open) EXPECT_TRUE(Open(q)) << c.what << ": " << testing::Plain(q);
    for (std::string_view q : c.closed)
      EXPECT_FALSE(Open(q)) << c.what << ": " << testing::Plain(q);
  }
  // Every award earned leaves nothing but warnings, which have no slot to answer them.
  for (const HintQuestion* q : help::OpenQuestions()) {
    for (Byte slot : q->solvedBy) EXPECT_EQ(slot, 0) << testing::Plain(q->question);
  }
}

TEST_F(HintTest, WhatIsMetStaysMetAndOnlyLitRoomsShowTheirThings) {
  game.DayClock = 10;  // broad day
  game.CurrentRoom = 7;
  world::NoteWhatThePlayerMeets();
  EXPECT_EQ(play.Met.RoomVisited[7], kVisitedLit);
  EXPECT_EQ(play.Met.ObjectMet[24], 1);  // the gristle lies in the zoo
  game.CurrentRoom = 42;                 // the dark dungeon, no torch
  world::NoteWhatThePlayerMeets();
  EXPECT_EQ(play.Met.RoomVisited[42], kVisitedInTheDark);
  EXPECT_EQ(play.Met.ObjectMet[33], 0);  // the tape lies there unseen
  EXPECT_TRUE(Open(msg::HintZooQ)) << "the zoo, left behind, is still met";
}

TEST_F(HintTest, HintsComeOneAtATimeInTheirOrder) {
  struct Case {
    std::string keys;  // after A, the first question
    int shown;         // how many of the three hints
  } cases[] = {
      {std::string("an") + kEnter, 1},
      {std::string("a") + kEnter + kEnter, 1},  // anything but Y is enough
      {std::string("ayn") + kEnter, 2},
      {std::string("ayy ") + kEnter, 3},  // the last one waits for a key
  };
  const std::string_view hints[] = {msg::HintDungeon1, msg::HintDungeon2, msg::HintDungeon3};
  for (const Case& c : cases) {
    testing::FreshGameInPlay();
    Menu(c.keys);
    EXPECT_EQ(console.KeysLeft(), 0u) << c.keys;
    std::size_t previous = 0;
    for (int i = 0; i < 3; ++i) {
      const bool expected = i < c.shown;
      EXPECT_EQ(TimesShown(hints[i]), expected ? 1 : 0) << c.keys << " hint " << i + 1;
      const std::string flat = testing::Unwrapped(console.Transcript());
      const std::size_t at = flat.find(testing::Unwrapped(testing::Plain(hints[i])));
      if (expected) {
        EXPECT_GE(at, previous) << c.keys << " hint " << i + 1;
        previous = at;
      }
    }
    EXPECT_EQ(TimesShown(msg::HintNoMore), c.shown == 3 ? 1 : 0) << c.keys;
    EXPECT_TRUE(Said(msg::HintsPutAway)) << c.keys;
  }
}

TEST_F(HintTest, KeysThatChooseNoQuestionLeaveTheListAsItIs) {
  // One question is open (A); B, Z, 1 and an arrow key choose nothing.
  console.Type("bz1").Extended(con::scan::kUp).Type(kEnter);
  console.ClearTranscript();
  help::HintMenu();
  EXPECT_EQ(TimesShown(msg::HintMenuTitle), 1);
  EXPECT_EQ(TimesShown(msg::HintDungeon1), 0);
}

TEST_F(HintTest, ARestoreRebuildsWhatWasMetFromTheState) {
  // The game saved: on the lake shore, the guard passed, the key carried.
  game.CurrentRoom = 30;
  game.PuzzleScore[1] = 10;
  game.PuzzleScore[22] = 100;
  Give(10);
  // Saved by a build that kept no record of what was met; restored in a new program run,
  // where nothing was met yet.
  std::string file;
  for (const std::string& line : save::SaveFileLines(game)) file += line + "\r\n";
  Put("KOB.DAT", file);
  testing::FreshGameInPlay();
  run.SaveFileName = "KOB.DAT";
  Restore("");
  ASSERT_EQ(game.CurrentRoom, 30);
  EXPECT_TRUE(Open(msg::HintRatsQ)) << "where the player stands";
  EXPECT_TRUE(Open(msg::HintSafeQ)) << "the guardroom, shown by the guard's puzzle";
  EXPECT_TRUE(Open(msg::HintSewerQ)) << "the key carried";
  EXPECT_FALSE(Open(msg::HintGuardQ)) << "answered";
  EXPECT_FALSE(Open(msg::HintDungeonQ)) << "answered";
  // What was met before a RESTORE within the same game is not lost either.
  play.Met.RoomVisited[7] = kVisitedLit;
  Restore("");
  EXPECT_TRUE(Open(msg::HintZooQ));
  // And the next prompt writes the rebuilt record down.
  world::NoteWhatThePlayerMeets();
  EXPECT_EQ(play.Met.RoomVisited[32], kVisitedLit);
  EXPECT_EQ(play.Met.ObjectMet[10], 1);
}

// The same turn twice from the same state and seed: once with HINT and a hint read before
// the command, once without. Everything that follows must be the same.
TEST_F(HintTest, HintChangesNoStateAndNoRandomDrawAndCostsNoTime) {
  game.CurrentRoom = 20;  // outdoors: weather, Alan's remarks and the thief all draw
  game.PreviousRoom = 20;
  game.PuzzleScore[1] = 10;
  game.MavisRoom = 20;
  play.ThiefTimer = 4;
  for (int object = 1; object <= 4; ++object) Give(object);
  const GameState startGame = game;
  const PlayState startPlay = play;

  struct Outcome {
    GameState game;
    Byte handled, thiefTimer;
    MetRecord met;
    std::vector<int> nextDraws;
    std::string transcript;
  };
  auto playTurn = [&](bool withHint) {
    game = startGame;
    play = startPlay;
    sys::SeedRandom(20261214);
    console.ClearTranscript();
    if (withHint) console.TypeLine("hint").Type("ay").Type("n").Type(kEnter);
    console.TypeLine("score").TypeLine("look");
    shell::PlayOneTurn();
    shell::PlayOneTurn();  // the characters' tick for it, and the next turn's draws
    Outcome out{game, play.Handled, play.ThiefTimer, play.Met, {}, {}};
    for (int i = 0; i < 5; ++i) out.nextDraws.push_back(sys::Random(1000000));
    out.transcript = console.Transcript();
    return out;
  };
  const Outcome plain = playTurn(false);
  const Outcome hinted = playTurn(true);

  ASSERT_NE(hinted.transcript.find(testing::Plain(msg::HintMenuTitle)), std::string::npos);
  EXPECT_NE(testing::Unwrapped(hinted.transcript)
                .find(testing::Unwrapped(testing::Plain(msg::HintThief2))),
            std::string::npos)
      << "the second hint of the thief's question was read";
  EXPECT_TRUE(SameGame(plain.game, hinted.game));
  EXPECT_EQ(plain.game.DayClock, hinted.game.DayClock);
  EXPECT_EQ(plain.handled, hinted.handled);
  EXPECT_EQ(plain.thiefTimer, hinted.thiefTimer);
  EXPECT_EQ(plain.met, hinted.met);
  EXPECT_EQ(plain.nextDraws, hinted.nextDraws);
}

// The list shows at most 35 questions (A to Z, 1 to 9), each on one line of the list; every
// question has at least two hints, each one message that the printer keeps whole.
TEST(HintQuestions, EveryQuestionHasHintsThatFitAndRulesThatCanBeMet) {
  const text::Dictionaries dict = text::GameDictionaries();
  const auto questions = help::HintQuestions();
  EXPECT_LE(questions.size(), 35u);
  std::set<std::string> seen;
  for (const HintQuestion& q : questions) {
    const std::string question = text::ExpandUncut(q.question, dict);
    EXPECT_FALSE(question.empty());
    EXPECT_LE(question.size(), 70u - 6u) << question;  // after "  A.  " at the play wrap
    EXPECT_TRUE(seen.insert(question).second) << "asked twice: " << question;
    int hints = 0;
    bool ended = false;
    for (std::string_view packed : q.hints) {
      if (packed.empty()) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << question << ": a hint after the end of the hints";
      const std::string hint = text::ExpandUncut(packed, dict);
      EXPECT_LE(hint.size(), text::kExpandedCapacity) << question << ": " << hint;
      EXPECT_TRUE(seen.insert(hint).second) << "given twice: " << hint;
      ++hints;
    }
    EXPECT_GE(hints, 2) << question;
    for (Byte slot : q.solvedBy) {
      EXPECT_TRUE(slot == 0 || (slot <= 40 && slot != 14)) << question;  // 14 is never awarded
    }
    EXPECT_TRUE(q.after == 0 || (q.after <= 40 && q.after != 14)) << question;
    bool canBeMet = false;
    for (Byte room : q.rooms) {
      EXPECT_LE(room, kRoomCount) << question;
      canBeMet = canBeMet || room != 0;
    }
    for (Byte object : q.objects) {
      EXPECT_LE(object, kObjectCount) << question;
      canBeMet = canBeMet || object != 0;
    }
    EXPECT_TRUE(canBeMet) << question << " names no room and no object";
  }
}

}  // namespace
}  // namespace kob
