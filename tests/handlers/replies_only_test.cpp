// The verbs that only earn a reply, typed through the whole verb chain.
#include "handlers/replies_only.h"

#include <gtest/gtest.h>

#include <string>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/parser.h"
#include "kob/msg/verbs.h"
#include "kob/names.h"
#include "world/puzzles.h"

namespace kob::testing {
namespace {

using RepliesOnlyTest = InlineVerbTest;

// Each phrase, typed in the dungeon, must produce exactly its reply as the whole transcript, with
// Handled at 1 and no game over. Several phrases share one reply, and KNEEL counts anywhere in the
// command.
TEST_F(RepliesOnlyTest, EachVerbPrintsItsReplyAndNothingElseAnswers) {
  struct Case {
    std::string_view typed;
    std::string reply;  // the whole transcript
  } cases[] = {
      {"fly", Line(msg::FlyReply)},
      {"fly away", Line(msg::FlyReply)},
      {"kneel", Line(msg::KneelReply)},
      {"please kneel down", Line(msg::KneelReply)},  // KNEEL anywhere in the command
      {"tell alan a joke", Line(msg::TellReply)},
      {"talk to alan", Line(msg::TellReply)},
      {"steal", Line(msg::StealReply)},
      {"rob the bank", Line(msg::StealReply)},
      {"marry alan", Line(msg::MarryReply)},
      {"hug", Line(msg::MarryReply)},
      {"kiss alan", Line(msg::MarryReply)},
      {"yell", Line(msg::YellReply)},
      {"shout for help", Line(msg::YellReply)},
      {"scream", Line(msg::YellReply)},
      {"panic", Line(msg::YellReply)},
      {"mutter", Line(msg::MutterReply)},
      {"whisper", Line(msg::MutterReply)},
      {"cry", "Boo Hoo!\n"},
      {"hum", "Tum-ti-tum\n"},
      {"whistle a tune", "Tum-ti-tum\n"},
      {"sing", "Tum-ti-tum\n"},
      {"pray", Line(msg::PrayReply)},
      {"hop", Line(msg::HopReply)},
      {"jump", Line(msg::HopReply)},
      {"smile", Line(msg::HopReply)},
      {"laugh", Line(msg::HopReply)},
      {"grin", Line(msg::HopReply)},
      {"wait", Line(msg::WaitReply)},
      {"oops", Line(msg::OopsReply)},
      {"look round", Line(msg::LookWhereReply)},
      {"snore", Line(msg::SleepReply)},
      {"yawn", Line(msg::SleepReply)},
      {"sleep", Line(msg::SleepReply)},
      {"burp", Line(msg::BurpReply)},
      {"belch", Line(msg::BurpReply)},
      {"fart", Line(msg::FartReply)},
      {"puke", Line(msg::FartReply)},
      {"vomit", Line(msg::FartReply)},
      {"be sick", Line(msg::FartReply)},
      {"mend", Line(msg::MendReply)},
      {"repair the wall", Line(msg::MendReply)},
      {"fix", Line(msg::MendReply)},
  };
  // The game is not reset between cases. Each reply must therefore still hold after the earlier
  // ones, including "sleep" leaving a question pending before "burp" is typed.
  for (const Case& c : cases) {
    EXPECT_EQ(TypedIn(room::Dungeon, c.typed), c.reply) << c.typed;
    EXPECT_EQ(play.Handled, 1) << c.typed;
    EXPECT_FALSE(play.GameOver) << c.typed;
  }
}

// Each near miss leaves the transcript empty and Handled at 0, so no handler in the chain claims
// it.
TEST_F(RepliesOnlyTest, NearMissesAreNotTheseVerbs) {
  // BE SICK needs both words; the rest need their verb at the start of the command.
  for (std::string_view typed : {"be", "sic", "hu", "cr", "fl", "tel", "a kiss", "big yawn"}) {
    EXPECT_EQ(TypedIn(room::Dungeon, typed), "") << typed;
    EXPECT_EQ(play.Handled, 0) << typed;
  }
}

// The bare "look" reply must not contain LookWhereReply yet is still handled, so another handler
// answers LOOK first.
TEST_F(RepliesOnlyTest, LookIsDescribedOrExaminedBeforeTheLookReplyIsConsidered) {
  EXPECT_EQ(TypedIn(room::Dungeon, "look").find(Plain(msg::LookWhereReply)), std::string::npos);
  EXPECT_EQ(play.Handled, 1);
}

// A second prayer leaves slot Pray at 40 rather than 80.
TEST_F(RepliesOnlyTest, PrayingEarnsItsPointsOnce) {
  TypedIn(room::Dungeon, "pray");
  EXPECT_EQ(game.PuzzleScore[puzzle::Pray], 40);
  TypedIn(room::Dungeon, "pray");
  EXPECT_EQ(game.PuzzleScore[puzzle::Pray], 40) << "an award is set, not added to";
}

// "sleep" leaves QuestionPending set, and "yes" answers it. Once answered, "no" finds no question
// and gets YesNoToNothing.
TEST_F(RepliesOnlyTest, SleepingAsksAQuestionThatTheNextCommandAnswers) {
  TypedIn(room::Dungeon, "sleep");
  EXPECT_TRUE(play.QuestionPending);
  EXPECT_EQ(TypedIn(room::Dungeon, "yes"), Line(msg::YesReply));
  EXPECT_EQ(TypedIn(room::Dungeon, "no"), Line(msg::YesNoToNothing)) << "the question was answered";
}

}  // namespace
}  // namespace kob::testing
