// HINT: the word itself, which questions are open, the hints one at a time, the record of what
// was met across a RESTORE, and a menu that changes nothing in the game.
#include "help/hints.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/sights.h"
#include "help/hint_questions.h"
#include "kob/msg/hints.h"
#include "platform/system.h"
#include "save/save_file.h"
#include "save/save_fixture.h"
#include "shell/turn_loop.h"
#include "support/outside_the_turn.h"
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

// Each case sets up a game and names questions that must be open and that must not. A
// question comes up with its obstacle, not with the place where the obstacle is.
TEST_F(HintTest, TheListHoldsOnlyMetQuestionsThatNoSolvedPuzzleAnswers) {
  auto met = [](Sight sight) { play.Met.Sights[static_cast<int>(sight)] = 1; };
  auto seen = [](int room) { play.Met.RoomVisited[room] = kVisitedLit; };
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::vector<std::string_view> open, closed;
  } cases[] = {
      {"a new game in the dungeon",
       [] {},
       {msg::HintDungeonQ},
       {msg::HintMilkQ, msg::HintPrayQ, msg::HintBuzzardsQ, msg::HintSlideQ}},
      {"out of the dungeon, in the square and its streets",
       [&] {
         game.PuzzleScore[1] = 10;
         game.CurrentRoom = 1;
         for (int room : {2, 3, 4, 5, 16, 17, 20, 21}) seen(room);
       },
       {},
       {msg::HintDungeonQ, msg::HintInvoicesQ, msg::HintTubeQ, msg::HintPrayQ, msg::HintPostmanQ,
        msg::HintErnieQ, msg::HintThiefQ}},
      {"Alan has told of his cell",
       [&] { met(Sight::HeardOfAlansCell); },
       {msg::HintInvoicesQ},
       {msg::HintCellQ}},
      {"the Tube's button pressed without a card",
       [&] { met(Sight::TubeWithoutPower); },
       {msg::HintTubeQ},
       {}},
      {"the drowned bell heard at a quarter to three",
       [&] { met(Sight::HeardTheDrownedBell); },
       {msg::HintPrayQ},
       {}},
      {"Ernie will not have his pitch dug",
       [&] { met(Sight::ErnieMindsHisPitch); },
       {msg::HintErnieQ, msg::HintPostmanQ},
       {msg::HintSafeQ}},
      {"held up by the thief", [&] { met(Sight::HeldUpByTheThief); }, {msg::HintThiefQ}, {}},
      {"in the ring, the boxer unbeaten",
       [] { game.CurrentRoom = 29; },
       {msg::HintBoxerQ},
       {msg::HintBoutQ, msg::HintChairQ}},
      {"the boxer gone, his gloves carried",
       [] {
         game.PuzzleScore[5] = 50;
         game.BoxerState = 1;
         Give(15);
       },
       {msg::HintBoutQ},
       {msg::HintBoxerQ}},
      {"the bout over, the earmuffs in the slide house",
       [] {
         game.PuzzleScore[5] = 50;
         game.BoxerState = 7;
       },
       {},
       {msg::HintBoutQ}},
      {"the sewer key carried far from the sewer", [] { Give(10); }, {}, {msg::HintSewerQ}},
      {"Grog has taken the key back to the Sandy Cave",
       [&] { met(Sight::GrogTookTheKey); },
       {msg::HintSewerQ},
       {msg::HintForceQ}},
      {"the postman dead, his body lying in the street",
       [] {
         game.PuzzleScore[27] = 50;
         game.PostmanDead = 1;
         game.ObjectRoom[25] = 4;
       },
       {msg::HintPostmanQ},
       {}},
      {"the postman dead, his body gone for good",
       [] {
         game.PuzzleScore[27] = 50;
         game.PostmanDead = 1;
         game.ObjectHeld[25] = kGoneForGood;
       },
       {},
       {msg::HintPostmanQ}},
      {"the troll gone since a game before, his cave seen",
       [&] {
         game.TrollGone = 1;
         seen(36);
       },
       {msg::HintTrollQ},
       {}},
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
       [&] {
         for (int room = 1; room <= kRoomCount; ++room) seen(room);
         for (int sight = 1; sight <= kSightCount; ++sight) play.Met.Sights[sight] = 1;
         for (int slot = 1; slot <= 40; ++slot) game.PuzzleScore[slot] = slot == 14 ? 0 : 1;
         game.BoxerState = 7;
         game.ObjectHeld[25] = kGoneForGood;
       },
       {msg::HintSlideQ},
       {msg::HintDungeonQ, msg::HintCraftQ, msg::HintThiefQ, msg::HintTermiteQ, msg::HintBoutQ,
        msg::HintPostmanQ}},
  };
  for (const Case& c : cases) {
    testing::FreshGameInPlay();
    c.setUp();
    for (std::string_view q : c.open) EXPECT_TRUE(Open(q)) << c.what << ": " << testing::Plain(q);
    for (std::string_view q : c.closed)
      EXPECT_FALSE(Open(q)) << c.what << ": " << testing::Plain(q);
  }
  // Every award earned leaves nothing but warnings, which nothing answers.
  for (const HintQuestion* q : help::OpenQuestions()) {
    for (Byte slot : q->solvedBy) EXPECT_EQ(slot, 0) << testing::Plain(q->question);
    EXPECT_EQ(q->settled, nullptr) << testing::Plain(q->question);
  }
}

// The list shows each question under its own key, however many others are open before it,
// and a key chooses that question or nothing.
TEST_F(HintTest, AQuestionKeepsItsKeyWhateverElseIsOpen) {
  game.CurrentRoom = 30;  // the lake shore, lit by the torch: the rats and the island
  game.PuzzleScore[1] = 10;
  Give(12);
  std::string list = Menu(kEnter);
  EXPECT_NE(list.find("1.  " + testing::Plain(msg::HintRatsQ)), std::string::npos) << list;
  EXPECT_NE(list.find("2.  " + testing::Plain(msg::HintSwimQ)), std::string::npos) << list;
  play.Met.RoomVisited[44] = kVisitedLit;  // the buzzards come up, before both in the list
  list = Menu(std::string("2n") + kEnter);
  EXPECT_NE(list.find("B.  " + testing::Plain(msg::HintBuzzardsQ)), std::string::npos) << list;
  EXPECT_NE(list.find("2.  " + testing::Plain(msg::HintSwimQ)), std::string::npos) << list;
  EXPECT_TRUE(Said(msg::HintSwim1)) << "2 opened the island's question";
  EXPECT_FALSE(Said(msg::HintBuzzards1));
  list = Menu(std::string("a") + kEnter);  // the dungeon's question, answered: not open
  EXPECT_EQ(TimesShown(msg::HintMenuTitle), 1) << list;
  EXPECT_FALSE(Said(msg::HintDungeon1));
}

// The last hint warns of what applies where the player stands, and says so when the way is
// gone: each case sets a game up and names paragraphs that the question's last hint must hold
// and must not. (The hint test follows the recipes themselves, from the winning game.)
TEST_F(HintTest, TheLastHintWarnsOfWhatAppliesNow) {
  // clang-format off
  struct Case {
    const char* what;
    char key;
    std::function<void()> setUp;
    std::vector<std::string_view> holds, lacks;
  } cases[] = {
    {"the Tube tried before any card is met", 'H', [] {},
     {msg::HintTubeNoCard, msg::HintTubeInsert}, {msg::HintTubeFetchCard}},
    {"the slide ridden once", 'Q', [] { game.SlideCount = 1; },
     {msg::HintSlideRickety, msg::HintSlideOneLeft}, {msg::HintSlideTwoLeft}},
    {"the slide broken", 'Q', [] { game.ExitDown[19] = 0; },
     {msg::HintSlideBroken}, {msg::HintSlideRickety}},
    {"the bout awaiting a stool that was sat on", 'R',
     [] { game.BoxerState = 1; game.ObjectRoom[40] = 0; },
     {msg::HintBoutNoChair, msg::HintTooLate}, {msg::HintBoutStart}},
    {"the bout at round two", 'R', [] { game.BoxerState = 3; },
     {msg::HintBoutTwoRounds, msg::HintBoutEnd}, {msg::HintBoutStart, msg::HintBoutChair}},
    {"the boxer calling for round four", 'R', [] { game.BoxerState = 5; },
     {msg::HintBoutNow}, {msg::HintBoutEnd}},
    {"the bout lost", 'R', [] { game.BoxerState = 6; },
     {msg::HintBoutLost, msg::HintTooLate}, {}},
    {"the thief met with the milk in hand, the pig still buried", 'L', [] { Give(22); },
     {msg::HintThiefMilk, msg::HintThiefFindPig, msg::HintThiefTicketAfter},
     {msg::HintThiefTicket}},
    {"the carrot thrown on the rock", 'L', [] { game.ObjectRoom[35] = 50; },
     {msg::HintThiefTicket}, {msg::HintThiefPig, msg::HintThiefMilk}},
    {"the postman alive, Grog already in the cellar", 'S', [] { game.GorillaStep = 67; },
     {msg::HintPostmanGrogGone, msg::HintTooLate}, {msg::HintPostmanKill}},
    {"the postman asked about, the lever never seen", 'S',
     [] { play.Met.Sights[static_cast<int>(Sight::PostmanWanted)] = 1; },
     {msg::HintPostmanLeverUnseen, msg::HintPostmanReady, msg::HintPostmanKill},
     {msg::HintPostmanLeverFirst}},
    {"the postman felled before the lever", 'S', [] { game.PostmanDead = 1; },
     {msg::HintPostmanCaughtSoon, msg::HintTooLate}, {msg::HintPostmanBury}},
    {"the body buried, Grog past the open hatch", 'S',
     [] {
       game.PostmanDead = 1;
       game.ExitDown[28] = 30;
       game.ObjectHeld[25] = kBuried;
       game.GorillaStep = 67;
     },
     {msg::HintPostmanGrogMissed}, {msg::HintPostmanSwim}},
    {"the postman alive, Grog in the Tube's cubicle", 'S',
     [] { game.ExitDown[28] = 30; game.GorillaStep = 1; },
     {msg::HintPostmanGrogToLake, msg::HintPostmanKill, msg::HintPostmanSwim}, {}},
    {"the postman alive, Grog by the lake, neither he nor the thief asked about", '2',
     [] { game.ExitDown[28] = 30; game.GorillaStep = 30; game.TailorStage = 253; },
     {msg::HintSwimPostmanAskAlan, msg::HintSwimWear, msg::HintSwimFindCarrotUnmet},
     {msg::HintSwimBuy, msg::HintSwimPostmanFirst, msg::HintSwimFindCarrot}},
    {"the same, the postman's and the thief's questions listed", '2',
     [] {
       game.ExitDown[28] = 30;
       game.GorillaStep = 30;
       game.TailorStage = 253;
       play.Met.Sights[static_cast<int>(Sight::PostmanWanted)] = 1;
       play.Met.Sights[static_cast<int>(Sight::HeldUpByTheThief)] = 1;
     },
     {msg::HintSwimPostmanFirst, msg::HintSwimFindCarrot},
     {msg::HintSwimPostmanAskAlan, msg::HintSwimFindCarrotUnmet}},
    {"on the island, the night sight on", '2',
     [] { game.CurrentRoom = 49; game.TailorStage = 253; game.CarrotEaten = 3; },
     {msg::HintSwimTakeNeedle, msg::HintSwimFromIsland}, {msg::HintSwimWear}},
    {"the tailor gone for good before the aqualung", '2', [] { game.TailorState = 255; },
     {msg::HintSwimNoAqualung, msg::HintTooLate}, {msg::HintSwimGo}},
    {"in the nest without boots", 'T',
     [] { game.CurrentRoom = 46; game.ObjectRoom[24] = 46; },
     {msg::HintGlacierTakeGristle, msg::HintGlacierFetchBoots, msg::HintGlacierTake}, {}},
    {"the gristle left in the nest", 'T', [] { game.ObjectRoom[24] = 46; },
     {msg::HintGlacierNoWayUp, msg::HintTooLate}, {msg::HintGlacierTake}},
    {"in the cell without the wand", 'U', [] { game.CurrentRoom = 40; },
     {msg::HintCellNoWand, msg::HintTooLate}, {msg::HintCellWave}},
    {"in the cell with the wand but no light", 'U', [] { game.CurrentRoom = 40; Give(17); },
     {msg::HintCellNoTorch, msg::HintTooLate}, {msg::HintCellWave}},
    {"the balloon burst before the cliff top", '5', [] { game.BallBurst = 1; },
     {msg::HintTermiteBalloonGone, msg::HintTooLate}, {msg::HintTermitePop}},
    {"the lever oiled, the card in hand", 'Z', [] { game.OiledFlag = 1; Give(8); },
     {msg::HintLeverPull}, {msg::HintLeverCardFirst, msg::HintLeverOil}},
    {"the guard met, the postman felled, his body still about", '3',
     [] { game.PostmanDead = 1; }, {msg::HintGuardBodyFirst}, {msg::HintGuardPostmanFirst}},
    {"the tailor gone for good before his gift", 'E', [] { game.TailorState = 255; },
     {msg::HintPoliceNoUniform, msg::HintTooLate}, {msg::HintPoliceBoots}},
    {"the milk spilt outside the ring", 'G', [] { game.MilkState = 1; },
     {msg::HintBoxerMilkGone, msg::HintTooLate}, {msg::HintBoxerDrop}},
    {"the tape dropped", 'O', [] { game.ObjectRoom[33] = 0; },
     {msg::HintPirateTapeGone, msg::HintTooLate}, {msg::HintPirateGive}},
    {"at the glacier's foot, the cell not heard of", 'B', [] { game.CurrentRoom = 44; },
     {msg::HintBuzzardsFind, msg::HintBuzzardsAskAlan, msg::HintBuzzardsKeepGristle},
     {msg::HintBuzzardsWayBack}},
    {"in town with the gristle, the cell heard of", 'B',
     [] {
       game.CurrentRoom = 7;
       Give(24);
       play.Met.Sights[static_cast<int>(Sight::HeardOfAlansCell)] = 1;
     },
     {msg::HintBuzzardsWayBack, msg::HintBuzzardsDrop}, {msg::HintBuzzardsAskAlan}},
  };
  // clang-format on
  for (const Case& c : cases) {
    testing::FreshGameInPlay();
    c.setUp();
    const HintQuestion* q = help::QuestionOfKey(c.key);
    ASSERT_NE(q, nullptr) << c.what;
    const help::Paragraphs answer = q->answer();
    auto has = [&](std::string_view message) {
      for (const std::string& paragraph : answer)
        if (paragraph == message) return true;
      return false;
    };
    for (std::string_view m : c.holds) EXPECT_TRUE(has(m)) << c.what << ": " << testing::Plain(m);
    for (std::string_view m : c.lacks) EXPECT_FALSE(has(m)) << c.what << ": " << testing::Plain(m);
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
    std::string keys;  // after A, the dungeon's question
    int shown;         // how many of the hints: two nudges and the last
  } cases[] = {
      {std::string("an") + kEnter, 1},
      {std::string("a") + kEnter + kEnter, 1},  // anything but Y is enough
      {std::string("ayn") + kEnter, 2},
      {std::string("ayy ") + kEnter, 3},  // the last one waits for a key
  };
  // In the dark dungeon with nothing in hand, the last hint starts with fetching the light.
  const std::string_view hints[] = {msg::HintDungeon1, msg::HintDungeon2, msg::HintDungeonFetch};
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
    EXPECT_EQ(TimesShown(msg::HintDungeonPull), c.shown == 3 ? 1 : 0) << c.keys;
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
  // The game saved: on the lake shore, the guard passed, the chair carried.
  game.CurrentRoom = 30;
  game.PuzzleScore[1] = 10;
  game.PuzzleScore[22] = 100;
  Give(40);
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
  EXPECT_TRUE(Open(msg::HintChairQ)) << "the chair carried";
  EXPECT_FALSE(Open(msg::HintGuardQ)) << "answered";
  EXPECT_FALSE(Open(msg::HintDungeonQ)) << "answered";
  // What was met before a RESTORE within the same game is not lost either.
  play.Met.RoomVisited[7] = kVisitedLit;
  Restore("");
  EXPECT_TRUE(Open(msg::HintZooQ));
  // And the next prompt writes the rebuilt record down.
  world::NoteWhatThePlayerMeets();
  EXPECT_EQ(play.Met.RoomVisited[32], kVisitedLit);
  EXPECT_EQ(play.Met.ObjectMet[40], 1);
}

// The same turn twice from the same state and seed: once with HINT and a hint read before
// the command, once without. Everything that follows must be the same.
TEST_F(HintTest, HintChangesNoStateAndNoRandomDrawAndCostsNoTime) {
  testing::AStateThatDraws();
  play.Met.Sights[static_cast<int>(Sight::HeldUpByTheThief)] = 1;
  for (int object = 1; object <= 4; ++object) Give(object);
  const GameState startGame = game;
  const PlayState startPlay = play;
  const auto playTurn = [&](bool withHint) {
    return testing::PlayTheTurn(console, startGame, startPlay, 20261214, [&] {
      if (withHint) console.TypeLine("hint").Type("ly").Type("n").Type(kEnter);
    });
  };
  const testing::TurnOutcome plain = playTurn(false);
  const testing::TurnOutcome hinted = playTurn(true);
  const std::string transcript = console.Transcript();

  ASSERT_NE(transcript.find(testing::Plain(msg::HintMenuTitle)), std::string::npos);
  EXPECT_NE(
      testing::Unwrapped(transcript).find(testing::Unwrapped(testing::Plain(msg::HintThief2))),
      std::string::npos)
      << "the second hint of the thief's question was read";
  testing::ExpectTheSameTurn(plain, hinted, SameGame);
}

// Each question has its own key, A to Z then figures, in the order of the list; it fits one
// line of the list; its nudges are messages that the printer keeps whole; and it names the
// slots that answer it, its obstacle and its last hint.
TEST(HintQuestions, EveryQuestionHasItsKeyNudgesThatFitAndRulesThatCanBeMet) {
  const text::Dictionaries dict = text::GameDictionaries();
  std::set<std::string> seen;
  char previous = 0;  // the key before, in the list's order: A to Z, then 1 to 9
  for (const HintQuestion& q : help::HintQuestions()) {
    const std::string question = text::ExpandUncut(q.question, dict);
    EXPECT_TRUE((q.key >= 'A' && q.key <= 'Z') || (q.key >= '1' && q.key <= '9')) << question;
    const auto order = [](char key) { return key <= '9' ? key + 100 : key; };
    if (previous != 0) {
      EXPECT_GT(order(q.key), order(previous)) << question << ": keys in the list's order";
    }
    previous = q.key;
    EXPECT_EQ(help::QuestionOfKey(q.key), &q) << question;
    EXPECT_FALSE(question.empty());
    EXPECT_LE(question.size(), 70u - 6u) << question;  // after "  A.  " at the play wrap
    EXPECT_TRUE(seen.insert(question).second) << "asked twice: " << question;
    EXPECT_FALSE(q.nudges[0].empty()) << question;
    for (std::string_view packed : q.nudges) {
      if (packed.empty()) continue;
      const std::string hint = text::ExpandUncut(packed, dict);
      EXPECT_LE(hint.size(), text::kExpandedCapacity) << question << ": " << hint;
      EXPECT_TRUE(seen.insert(hint).second) << "given twice: " << hint;
    }
    for (Byte slot : q.solvedBy) {
      EXPECT_TRUE(slot == 0 || (slot <= 40 && slot != 14)) << question;  // 14 is never awarded
    }
    EXPECT_NE(q.met, nullptr) << question;
    EXPECT_NE(q.answer, nullptr) << question;
  }
  EXPECT_EQ(help::QuestionOfKey('9'), nullptr);
}

// Every puzzle that scores can be missed, so every slot but the one never awarded answers a
// question, and HINT has something to say about it.
TEST(HintQuestions, EveryScoringPuzzleHasAQuestion) {
  std::set<int> answered;
  for (const HintQuestion& q : help::HintQuestions())
    for (Byte slot : q.solvedBy) answered.insert(slot);
  for (int slot = 1; slot <= 40; ++slot) {
    if (slot == 14) continue;
    EXPECT_TRUE(answered.contains(slot)) << "no question for slot " << slot;
  }
}

}  // namespace
}  // namespace kob
