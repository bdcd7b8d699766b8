// The parser step: SAY, L, IT and THEM, YES and NO, rude words and the carried object.
#include "parser/parser.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "kob/msg/parser.h"
#include "kob/msg/say.h"
#include "parser/rude_words.h"
#include "platform/system.h"
#include "support/command_fixture.h"

namespace kob::testing {
namespace {

using ParserTest = CommandTest;

TEST_F(ParserTest, PunctuationOnlyLeavesAnEmptyCommandThatNobodyTakes) {
  // "!!!" normalises to an empty command, while EchoWord keeps the first word as typed. Nothing is
  // printed and Handled stays 0, which the turn loop treats as not understood.
  EXPECT_EQ(Command("!!!"), "");
  EXPECT_EQ(play.CommandLine.Str(), "");
  EXPECT_EQ(play.EchoWord.Str(), "!!!");
  EXPECT_EQ(play.Handled, 0);
}

TEST_F(ParserTest, SayYesAndSayNoAnswerTheQuestionAndNothingElseMatches) {
  struct Case {
    std::string typed;
    std::string_view reply;
    // The column shows how SAY YES and SAY NO are told apart: NO counts only as a whole word
    // (NOTHING stays SAY), while YES counts as a prefix (YESTERDAY becomes YAY). A lone N is
    // neither.
    std::string command;  // what the chain sees
  } cases[] = {
      {"say no", msg::NoReply, "NAY NO"},
      {"say no thanks", msg::NoReply, "NAY NO THANKS"},
      {"say nothing", msg::SayNothingHappens1, "SAY NOTHING"},  // the SAY handler's shrug
      {"say yesterday", msg::YesReply, "YAY YESTERDAY"},
      {"say yes", msg::YesReply, "YAY YES"},
      {"say", msg::SayNothingHappens1, "SAY"},
      {"say n", msg::SayNothingHappens1, "SAY N"},
  };
  for (const Case& c : cases) {
    play.QuestionPending = true;
    console.ClearTranscript();
    // Only the lines left as SAY reach the SAY handler, which draws one number to pick its shrug.
    // The fixture's destructor fails the test if a queued draw is left unused, so the other cases
    // must not queue one.
    if (c.command.starts_with("S")) sys::QueueRandomDraws({0});  // the shrug the SAY handler picks
    EXPECT_TRUE(Parse(c.typed));
    EXPECT_EQ(play.CommandLine.Str(), c.command) << c.typed;
    EXPECT_EQ(Unwrapped(console.Transcript()), Plain(c.reply) + "\n") << c.typed;
    EXPECT_EQ(play.Handled, 1) << c.typed;
    // The flag is set before every case and is cleared after each one.
    EXPECT_FALSE(play.QuestionPending) << c.typed;
  }
}

TEST_F(ParserTest, SayToIsAnsweredAndEmptiesTheCommand) {
  // SAY TO gets its own reply, and the command line is emptied so that no later handler takes it.
  EXPECT_TRUE(Shows(Command("say to alan hello"), Plain(msg::SayToReply)));
  EXPECT_EQ(play.CommandLine.Str(), "");
  EXPECT_EQ(play.Handled, 1);
}

TEST_F(ParserTest, YesAndNoAnswerOnlyAPendingQuestion) {
  struct Case {
    std::string typed;
    bool pending;
    std::string_view reply;  // empty: not an answer
  } cases[] = {
      {"yes", true, msg::YesReply},        {"y", true, msg::YesReply},
      {"no", true, msg::NoReply},          {"yes", false, msg::YesNoToNothing},
      {"no", false, msg::YesNoToNothing},  {"n", true, ""},  // N alone is north
      {"yes please", true, msg::YesReply}, {"nope", true, ""},
  };
  // Without a pending question, YES and NO still print a reply. A lone N stays a direction and
  // prints nothing, and NOPE is no answer. In every case the flag is gone after the line.
  for (const Case& c : cases) {
    play.QuestionPending = c.pending;
    console.ClearTranscript();
    EXPECT_TRUE(Parse(c.typed));
    std::string expected = c.reply.empty() ? "" : Plain(c.reply) + "\n";
    EXPECT_EQ(console.Transcript(), expected) << c.typed << (c.pending ? " (asked)" : "");
    EXPECT_FALSE(play.QuestionPending) << "a question lives for one command only";
  }
}

TEST_F(ParserTest, LBecomesLookOnlyWhenTypedAsAWordOfItsOwn) {
  struct Case {
    std::string typed, command;
  } cases[] = {
      {"l", "LOOK"},    {"L at torch", "LOOK AT TORCH"}, {"l.", "L"}, {"look", "LOOK"},
      {"lamp", "LAMP"}, {"l,at lamp", "LAT LAMP"},
  };
  for (const Case& c : cases) {
    // The test for L looks at the first word as typed, before punctuation goes: "l." and "l,at"
    // are not L, so they stay L and LAT.
    EXPECT_TRUE(Parse(c.typed));
    EXPECT_EQ(play.CommandLine.Str(), c.command) << c.typed;
    // VerbKey is the first four characters of the final command. CommandLength is the whole
    // length, for example 13 for "LOOK AT TORCH".
    EXPECT_EQ(play.VerbKey.Str(), c.command.substr(0, 4)) << c.typed;
    EXPECT_EQ(play.CommandLength, c.command.size()) << c.typed;
  }
}

TEST_F(ParserTest, ItAndThemGainTheNounOfTheLastObject) {
  play.ItObject = 10;  // "KEY"
  EXPECT_TRUE(Parse("take it"));
  // The noun of object 10 is appended after IT with a blank between them, and its name is echoed
  // in parentheses. "TAKE IT KEY" has 11 characters.
  EXPECT_EQ(play.CommandLine.Str(), "TAKE IT KEY");
  EXPECT_EQ(console.Transcript(), "(" + Plain(play.ObjectName[10]) + ")\n");
  EXPECT_EQ(play.CommandLength, 11);

  play.ItObject = 6;  // " OIL", whose blank keeps it from matching inside words
  EXPECT_TRUE(Parse("drop them"));
  // The appended noun keeps its own leading blank, which leaves two blanks after THEM.
  EXPECT_EQ(play.CommandLine.Str(), "DROP THEM  OIL");
}

TEST_F(ParserTest, APronounWithNothingToStandForEndsTheTurn) {
  struct Case {
    std::string typed;
    Byte itObject;
  } cases[] = {
      {"ask alan about italy", 0},  // " IT" occurs inside ITALY
      {"take it", 0},
      {"eat them", 0},
      {"take it", 255},  // the -1 a handler may leave: no object either
      {"take it", 46},
  };
  // ItObject values 0, 255 and 46 all get the missing-referent reply. Parse returns false and
  // Handled becomes 1, so the turn ends there.
  for (const Case& c : cases) {
    play.ItObject = c.itObject;
    console.ClearTranscript();
    EXPECT_FALSE(Parse(c.typed)) << c.typed;
    EXPECT_EQ(console.Transcript(), Plain(msg::MissingReferent) + "\n") << c.typed;
    EXPECT_EQ(play.Handled, 1);
  }
}

TEST_F(ParserTest, ALoneItIsNoPronoun) {
  // The search is for " IT" with a leading blank, so a line that is only IT has no pronoun, and
  // nothing is echoed.
  EXPECT_TRUE(Parse("it"));
  EXPECT_EQ(console.Transcript(), "");
  EXPECT_EQ(play.CommandLine.Str(), "IT");
}

TEST_F(ParserTest, CommandObjectIsTheHighestNumberedObjectWithThePlayer) {
  // Only carried or worn objects count, so the crow lying in the room is never chosen. The highest
  // numbered object held wins, whatever the word order.
  Give(10);                                // KEY
  Give(28, kWorn);                         // BOOT
  game.ObjectRoom[45] = game.CurrentRoom;  // CROW lies here, not with the player
  struct Case {
    std::string typed;
    int object;
  } cases[] = {
      {"polish key and boots", 28}, {"polish boots and key", 28}, {"polish key and crowbar", 10},
      {"polish crowbar", 0},        {"polish nothing", 0},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.typed));
    EXPECT_EQ(play.CommandObject, c.object) << c.typed;
  }
}

TEST_F(ParserTest, EveryRudeWordEarnsARetortEvenInsideALongerWord) {
  for (const parser::AbuseWord& word : parser::AbuseWords) {
    // Adding "ish" puts the rude word inside a longer word. Queuing 4 selects retort five, and
    // Handled takes the retort's number.
    std::string typed = "look at the " + parser::AbuseWordText(word) + "ish thing";
    sys::QueueRandomDraws({4});  // retort 5
    console.ClearTranscript();
    EXPECT_TRUE(Parse(typed));
    EXPECT_EQ(play.Handled, 5) << "word " << word.stored;
    EXPECT_EQ(console.Transcript(), Plain(msg::RetortFive) + "\n") << "word " << word.stored;
  }
}

TEST_F(ParserTest, TheDrawPicksTheRetortAndTheCommandGoesOn) {
  std::string typed = "say " + parser::AbuseWordText(parser::AbuseWords[0]);
  // Draws are used in order: 3 picks retort four, which prints Uggh!, then 0 picks the SAY
  // handler's first shrug. The retort does not stop the command.
  sys::QueueRandomDraws({3, 0});  // retort 4, then the SAY handler's first shrug
  EXPECT_EQ(Unwrapped(Command(typed)), "Uggh!\n" + Plain(msg::SayNothingHappens1) + "\n");
  EXPECT_EQ(play.Handled, 1) << "the SAY handler took the command after the retort";
  EXPECT_EQ(play.CommandLine.Str().substr(0, 4), "SAY ");
  EXPECT_FALSE(play.QuestionPending);
}

TEST_F(ParserTest, TheHighlightedRetortsQuestionWaitsForTheNextCommand) {
  run.HighlightColour = 14;
  std::string rude = parser::AbuseWordText(parser::AbuseWords[11]);
  sys::QueueRandomDraws({2});  // retort 3
  std::string printed = Command(rude);
  EXPECT_EQ(printed, Plain(msg::RetortThreeLeadIn) + Plain(msg::RetortThreeWord) +
                         Plain(msg::RetortThreeRest) + "\n");
  // Columns count from 1, so the highlighted word starts one past the lead-in's length. The row is
  // the one above the cursor because the output ended with a newline, and the low four bits of the
  // attribute hold the foreground colour.
  int column = static_cast<int>(Plain(msg::RetortThreeLeadIn).size()) + 1;
  int row = console.CursorY() - 1;
  EXPECT_EQ(console.AttributeAt(column, row) & 0x0f, 14);
  EXPECT_EQ(console.AttributeAt(column - 1, row) & 0x0f, run.TextColour);
  EXPECT_TRUE(play.QuestionPending);
  EXPECT_EQ(Command("yes"), Plain(msg::YesReply) + "\n");
  EXPECT_FALSE(play.QuestionPending);
}

TEST_F(ParserTest, TheSeventhRetortAsksToo) {
  // Draw 6 picks retort seven, which sets Handled to 7 and leaves a question pending like retort
  // three.
  sys::QueueRandomDraws({6});
  EXPECT_EQ(Command(parser::AbuseWordText(parser::AbuseWords[6])), Plain(msg::RetortSeven) + "\n");
  EXPECT_EQ(play.Handled, 7);
  EXPECT_TRUE(play.QuestionPending);
  EXPECT_EQ(Command("no"), Plain(msg::NoReply) + "\n");
}

// The two retorts that ask a question: a command that earns one and answers it in the same
// breath has answered it, and the next YES or NO answers nothing; otherwise the next answers.
TEST_F(ParserTest, ARetortsQuestionIsAnsweredOnlyOnce) {
  const std::string rude = parser::AbuseWordText(parser::AbuseWords[11]);
  struct Case {
    std::string typed;
    std::string_view answerNow;   // the reply of the same command; empty: none
    std::string_view answerNext;  // the reply to a NO in the next command
  } cases[] = {
      {"yes " + rude, msg::YesReply, msg::YesNoToNothing},
      {"no " + rude, msg::NoReply, msg::YesNoToNothing},
      {"say yes " + rude, msg::YesReply, msg::YesNoToNothing},
      {rude, "", msg::NoReply},
  };
  // Retort n is picked by queuing n - 1, since the draws count from 0.
  for (int retort : {3, 7}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed.substr(0, c.typed.size() - rude.size()) + "<rude word>, retort " +
                   std::to_string(retort));
      sys::QueueRandomDraws({retort - 1});
      Command(c.typed);
      // Handled equals the retort's number when only the retort ran, and equals 1 when the same
      // line's YES or NO answered the question.
      EXPECT_EQ(play.Handled, c.answerNow.empty() ? retort : 1);  // a retort alone, or answered
      EXPECT_EQ(Said(msg::YesReply), c.answerNow == msg::YesReply);
      EXPECT_EQ(Said(msg::NoReply), c.answerNow == msg::NoReply);
      EXPECT_EQ(play.QuestionPending, c.answerNow.empty());
      // The next NO either answers the question still pending or, once the question was already
      // answered, gets the reply for answering nothing.
      EXPECT_EQ(Command("no"), Plain(c.answerNext) + "\n");
      EXPECT_FALSE(play.QuestionPending);
    }
  }
}

}  // namespace
}  // namespace kob::testing
