// UNDO and AGAIN: the state put back exactly, the depth of the ring, the replies with nothing
// to take back or repeat, UNDO at the play-again question, and the variants taken in turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/state.h"
#include "handlers/replies_only.h"
#include "handlers/verb_chain.h"
#include "kob/msg/attack.h"
#include "kob/msg/objects.h"
#include "kob/msg/turn.h"
#include "kob/msg/verbs.h"
#include "save/undo_ring.h"
#include "shell/turn_fixture.h"
#include "shell/turn_loop.h"
#include "shell/undo_again.h"
#include "text/variants.h"

namespace kob::shell {
namespace {

class UndoTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    ForgetCommands();
  }

  // One whole turn with `line` typed at its prompt.
  void Turn(std::string_view line) {
    console.TypeLine(line);
    PlayOneTurn();
  }

  // The state now, as a snapshot.
  static save::Snapshot Now() { return save::TakeSnapshot(); }

  // Whether the state is `before`'s. At a prompt the editor has already cleared the line and
  // the first word of the command to come, so those are left out when `atPrompt`.
  static void ExpectStateOf(const save::Snapshot& before, bool atPrompt, const char* what) {
    PlayState now = play;
    if (atPrompt) {
      now.CommandLine = before.play.CommandLine;
      now.FirstWord = before.play.FirstWord;
      now.EchoWord = before.play.EchoWord;
    }
    EXPECT_TRUE(game == before.game) << what << ": the game state";
    EXPECT_TRUE(now == before.play) << what << ": the play state";
    EXPECT_TRUE(sys::RandomState() == before.generator) << what << ": the random generator";
  }
};

TEST_F(UndoTest, UndoPutsBackEverythingTheCommandChanged) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    const char* command;
    std::function<bool()> changed;  // the command did what it does
  } cases[] = {
      {"a move", [] { game.CurrentRoom = 45; }, "s", [] { return game.CurrentRoom != 45; }},
      {"a take", [] { game.CurrentRoom = 45; }, "take torch",
       [] { return game.ObjectHeld[12] == kCarried; }},
      {"a score award", [] {}, "pray", [] { return game.PuzzleScore[18] == 40; }},
      {"four ticks of WAIT", [] { game.DayClock = 50; }, "wait",
       [] { return play.VerbKey.View() == "WAIT"; }},
      {"the day clock past midnight", [] { game.DayClock = 119; }, "wait",
       [] { return play.VerbKey.View() == "WAIT"; }},
      {"a question left pending", [] {}, "sleep", [] { return play.QuestionPending; }},
      {"a death", [] { game.AlanAttacks = 1; }, "hit alan", [] { return play.GameOver; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.setUp();
    game.PreviousRoom = game.CurrentRoom;
    PrepareForPrompt();
    const save::Snapshot before = Now();
    console.TypeLine(c.command);
    ReadCommand();
    handlers::UnderstandCommand();
    EndTurn();
    EXPECT_TRUE(c.changed()) << c.what;
    if (play.GameOver) {
      console.TypeLine("u");
      EXPECT_TRUE(AskPlayAgainOrUndo()) << c.what;
      ExpectStateOf(before, false, c.what);
    } else {
      // The next turn: the characters act for the command, then UNDO at the prompt, and the
      // prompt again (where the script ends).
      console.TypeLine("undo");
      EXPECT_THROW(PlayOneTurn(), con::ScriptEnded) << c.what;
      ExpectStateOf(before, true, c.what);
    }
    EXPECT_TRUE(Shows(msg::UndoLeadIn)) << c.what;
    EXPECT_NE(Flat().find(std::string(c.command) + "\"."), std::string::npos) << c.what;
    EXPECT_EQ(save::TurnsToTakeBack(), 0u) << c.what;
  }
}

TEST_F(UndoTest, UndoGoesBackAHundredCommandsAndThenSaysSo) {
  // Commands that let no time pass, so that nothing else happens in 105 turns.
  for (int i = 0; i < 105; ++i) Turn(i % 2 ? "xyzzy" : "frobnicate");
  EXPECT_EQ(save::TurnsToTakeBack(), save::kUndoDepth);
  EXPECT_GE(save::kUndoDepth, 100u);
  for (std::size_t i = 0; i < save::kUndoDepth; ++i) {
    run.LineCount = 0;  // as at every prompt, so that no <MORE> waits
    EXPECT_TRUE(TakeBack()) << i;
  }
  console.ClearTranscript();
  EXPECT_FALSE(TakeBack());
  EXPECT_TRUE(Shows(msg::UndoNoFurther)) << "not the start of the game: 5 commands came before";
  EXPECT_FALSE(Shows(msg::UndoNothing));
}

TEST_F(UndoTest, AHundredCommandsOrFewerGoBackToTheStart) {
  for (int i = 0; i < 100; ++i) Turn("xyzzy");
  while (TakeBack()) run.LineCount = 0;
  EXPECT_TRUE(Shows(msg::UndoNothing));
  EXPECT_FALSE(Shows(msg::UndoNoFurther));
}

TEST_F(UndoTest, UndoWithNothingToTakeBackSaysSoAndPromptsAgain) {
  console.TypeLine("undo");
  EXPECT_THROW(PlayOneTurn(), con::ScriptEnded);
  EXPECT_TRUE(Shows(msg::UndoNothing));
  EXPECT_FALSE(Shows(msg::UndoLeadIn));
}

// The prompt reads its own words alike however they are typed; U alone stays UP, a line that
// starts with G goes to the game, and UNDO or AGAIN with more words says how it is used.
TEST_F(UndoTest, UndoAndAgainAreReadAlikeHoweverTyped) {
  struct Case {
    const char* line;
    std::string_view reply;  // what the prompt says; empty: the line goes to the game
  } cases[] = {
      {" Undo. ", msg::UndoNothing},
      {"UNDO!", msg::UndoNothing},
      {"undo", msg::UndoNothing},
      {"undo twice", msg::UndoAlone},
      {"UNDO 3", msg::UndoAlone},
      {"undo. it", msg::UndoAlone},
      {"again", msg::AgainNothing},
      {"g!", msg::AgainNothing},
      {"G.", msg::AgainNothing},
      {"again north", msg::AgainAlone},
      {"u", {}},
      {"u!", {}},
      {"g north", {}},
      {"undone", {}},
  };
  for (const Case& c : cases) {
    SetUp();
    console.TypeLine(c.line);
    if (!c.reply.empty()) console.TypeLine("xyzzy");  // the prompt comes again for it
    PlayOneTurn();
    if (c.reply.empty()) {
      for (std::string_view reply :
           {msg::UndoNothing, msg::UndoAlone, msg::AgainNothing, msg::AgainAlone}) {
        EXPECT_FALSE(Shows(reply)) << c.line;
      }
    } else {
      EXPECT_TRUE(Shows(c.reply)) << c.line;
    }
    // What went to the game is the one command to take back.
    EXPECT_EQ(play.LastCommand.View(), c.reply.empty() ? c.line : "xyzzy") << c.line;
    EXPECT_EQ(save::TurnsToTakeBack(), 1u) << c.line;
    EXPECT_EQ(console.KeysLeft(), 0u) << c.line;
  }
}

TEST_F(UndoTest, ARestoreIsAsFarBackAsUndoGoes) {
  Turn("wait");
  EXPECT_EQ(save::TurnsToTakeBack(), 1u);
  save::ForgetTurns();  // what a successful RESTORE does (tests/save cover the file itself)
  EXPECT_FALSE(TakeBack());
}

TEST_F(UndoTest, AfterADeathThePlayAgainQuestionTakesUndo) {
  game.AlanAttacks = 1;  // the next blow is fatal
  console.TypeLine("hit alan").TypeLine("U").TypeLine("inventory").TypeLine("quit");
  console.TypeLine("y").TypeLine("n");
  EXPECT_FALSE(PlayGame());
  EXPECT_TRUE(Shows(msg::AttackAlanZaps));
  EXPECT_TRUE(Shows(msg::PlayAgainOrUndo));
  EXPECT_TRUE(Shows(msg::UndoLeadIn));
  EXPECT_FALSE(play.GameOver);
  EXPECT_EQ(game.AlanAttacks, 1);
  EXPECT_EQ(play.CommandLine.View(), "N");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(UndoTest, AfterADeathYesAndNoAreAsBefore) {
  for (const char* answer : {"y", "n"}) {
    SetUp();
    game.AlanAttacks = 1;
    console.TypeLine("hit alan").TypeLine(answer);
    EXPECT_EQ(PlayGame(), answer[0] == 'y') << answer;
    EXPECT_TRUE(play.GameOver) << answer;
    EXPECT_FALSE(Shows(msg::UndoLeadIn)) << answer;
  }
}

TEST_F(UndoTest, AfterADeathAnAnswerThatIsNeitherIsRemindedOfUndo) {
  game.AlanAttacks = 1;
  console.TypeLine("hit alan").TypeLine("maybe").TypeLine("n");
  EXPECT_FALSE(PlayGame());
  EXPECT_TRUE(Shows(msg::AnswerYesNoOrUndo));
  EXPECT_FALSE(Shows(msg::AnswerYesOrNo));
}

TEST_F(UndoTest, AQuitIsNotOfferedUndo) {
  console.TypeLine("quit").TypeLine("y").TypeLine("n");
  EXPECT_FALSE(PlayGame());
  EXPECT_FALSE(Shows(msg::PlayAgainOrUndo));
}

TEST_F(UndoTest, AgainAndGRepeatTheLastCommand) {
  game.CurrentRoom = 45;
  game.PreviousRoom = 45;
  Turn("inventory");
  console.ClearTranscript();
  Turn("g");
  EXPECT_EQ(play.VerbKey.View(), "INVE");
  EXPECT_TRUE(Shows(msg::InventoryNothing));
  Turn("take torch");
  Turn("drop torch");
  Turn("again");
  EXPECT_EQ(play.VerbKey.View(), "DROP");
  EXPECT_EQ(save::TurnsToTakeBack(), 5u);  // AGAIN is remembered as the command it repeats
}

// UNDO puts back what AGAIN repeats with the rest of the game: after UNDO, AGAIN does the
// command before the one taken back, and with everything taken back there is nothing to do.
TEST_F(UndoTest, AgainAfterUndoRepeatsTheCommandBeforeTheOneTakenBack) {
  game.CurrentRoom = 45;
  game.PreviousRoom = 45;
  Turn("inventory");
  Turn("take torch");
  Turn("drop torch");
  console.TypeLine("undo");  // takes back the drop
  Turn("again");
  EXPECT_EQ(play.VerbKey.View(), "TAKE") << "not the DROP just taken back";
  console.TypeLine("undo").TypeLine("undo");  // the AGAIN and the take
  Turn("g");
  EXPECT_EQ(play.VerbKey.View(), "INVE") << "the one command left standing";
  console.ClearTranscript();
  console.TypeLine("undo").TypeLine("undo").TypeLine("again");
  EXPECT_THROW(PlayOneTurn(), con::ScriptEnded);
  EXPECT_TRUE(Shows(msg::AgainNothing));
}

TEST_F(UndoTest, AgainWithNothingToRepeatSaysSo) {
  console.TypeLine("again");
  EXPECT_THROW(PlayOneTurn(), con::ScriptEnded);
  EXPECT_TRUE(Shows(msg::AgainNothing));
}

// The variants of a role come in turn, never the same twice in a row, and UNDO does not take
// the turn back: WAIT, UNDO, WAIT shows two different replies.
TEST_F(UndoTest, WaitRepliesTakeTurnsEvenAcrossUndo) {
  const std::string_view expected[] = {msg::WaitReply, msg::WaitReply_2, msg::WaitReply_3,
                                       msg::WaitReply, msg::WaitReply_2};
  for (std::string_view reply : expected) {
    console.ClearTranscript();
    handlers::ReplyOnly(handlers::ReplyVerb::kWait);
    EXPECT_TRUE(Shows(reply));
  }
  Turn("wait");  // the third variant
  console.ClearTranscript();
  console.TypeLine("undo").TypeLine("wait");
  PlayOneTurn();
  EXPECT_FALSE(Shows(msg::WaitReply_3));
  EXPECT_TRUE(Shows(msg::WaitReply));
}

TEST_F(UndoTest, EveryRotatingLineNeverComesTwiceInARow) {
  // The not-understood reply.
  std::string last;
  for (int i = 0; i < 7; ++i) {
    console.ClearTranscript();
    play.Handled = 0;
    play.EchoWord.Assign("xyzzy");
    EndTurn();
    EXPECT_NE(Flat(), last) << i;
    last = Flat();
  }
  // The duck in the rain, outdoors in room 1.
  game.CurrentRoom = 1;
  game.RainState = 1;
  const std::string_view duck[] = {msg::RainGoesOn, msg::RainGoesOn_2, msg::RainGoesOn_3,
                                   msg::RainGoesOn};
  for (std::string_view line : duck) {
    console.ClearTranscript();
    sys::QueueRandomDraws({0, 0, 1});  // no new rain, it does not stop, and it goes on
    RunWeather();
    EXPECT_TRUE(Shows(line));
  }
  // Every role, by itself: 1, 2, 3, 1, ... of three, and the roles do not share a turn.
  const std::string_view three[] = {"a", "b", "c"};
  EXPECT_EQ(text::InTurn(text::Rotating::kRainBegins, three), "a");
  EXPECT_EQ(text::InTurn(text::Rotating::kRainStops, three), "a");
  EXPECT_EQ(text::InTurn(text::Rotating::kRainBegins, three), "b");
  EXPECT_EQ(text::InTurn(text::Rotating::kRainBegins, three), "c");
  EXPECT_EQ(text::InTurn(text::Rotating::kRainBegins, three), "a");
}

}  // namespace
}  // namespace kob::shell
