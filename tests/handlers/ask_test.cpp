// ASK: whom the question is for, what it is about, who answers in what order, the random
// replies and their draws, and what is said when nobody answers.
#include "handlers/ask.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "kob/msg/ask_alan.h"
#include "kob/msg/ask_elves.h"
#include "kob/msg/ask_ernie.h"
#include "kob/msg/ask_gorilla.h"
#include "kob/msg/ask_guard.h"
#include "kob/msg/ask_others.h"
#include "kob/msg/ask_pirate.h"
#include "kob/msg/ask_tailor.h"
#include "kob/msg/ask_thief.h"
#include "kob/msg/ask_troll.h"
#include "kob/msg/ask_walrus.h"
#include "kob/msg/ask_wolf.h"
#include "kob/msg/people.h"
#include "kob/names.h"
#include "platform/system.h"
#include "support/command_fixture.h"

namespace kob {
namespace {

using testing::Plain;
using testing::Shows;

class AskTest : public testing::CommandTest {
 protected:
  // The command with its draws queued: the call's Random(5) first, then the answering
  // person's own.
  std::string Ask(std::string_view line, std::initializer_list<int> draws) {
    sys::QueueRandomDraws(draws);
    return Command(line);
  }
  static std::string CantSee(std::string_view name) {
    return Plain(msg::CantSeeLeadIn) + std::string(name) + Plain(msg::CantSeeEnding);
  }
  static std::string UnnamedHint(std::string_view name) {
    return Plain(msg::AskUnnamedHintLeadIn) + std::string(name) + Plain(msg::AskUnnamedHintEnding);
  }
};

TEST_F(AskTest, AQuestionToNobodyInParticularGoesToTheLastPersonNamed) {
  Ask("ASK ABOUT GOLD", {0});
  EXPECT_TRUE(Said(msg::AskAlanColours));
  EXPECT_EQ(play.Handled, 1);

  game.AlanState = 0;  // gone to bed
  std::string printed = Ask("ASK ABOUT GOLD", {0});
  EXPECT_TRUE(Shows(printed, CantSee("Alan") + "\n" + UnnamedHint("Alan") + "\n")) << printed;
}

// A word the game does not know as a person (the boxer, a sergeant, away from their ring and
// their counter) sends the question to the last person named; whoever answers, the hint says
// who got it. Leaving the name out on purpose (ASK ABOUT) gets the answer alone.
TEST_F(AskTest, AnUnknownNameSaysWhoGotTheQuestion) {
  struct Case {
    const char* command;
    bool hint;
  } cases[] = {
      {"ASK BOXER ABOUT GLOVES", true},
      {"ASK SERGEANT ABOUT CUPBOARD", true},
      {"ASK HER ABOUT THE CAVES", true},  // HER is Mavis or the cows only
      {"ASK ABOUT THE CAVES", false},
      {"ASK ALAN ABOUT THE CAVES", false},
      {"ASK", false},
  };
  for (const Case& c : cases) {
    std::string printed = Ask(c.command, {0});
    EXPECT_EQ(Shows(printed, UnnamedHint("Alan")), c.hint) << c.command << ": " << printed;
    EXPECT_FALSE(Said(msg::CantSeeLeadIn)) << c.command;  // Alan is here and answers
  }
}

// Where they stand, the boxer and the desk sergeant answer for themselves, and Alan keeps
// quiet; the call's draw is made all the same.
TEST_F(AskTest, TheBoxerAndTheSergeantAnswerWhereTheyStand) {
  struct Case {
    int room;
    const char* command;
    std::string_view reply;
  } cases[] = {
      {29, "ASK SPARKY ABOUT GLOVES", msg::AskBoxerGloves},
      {29, "ASK KID SPARKY ABOUT HIS EARMUFFS", msg::AskBoxerEarmuffs},
      {29, "ASK THE BOXER ABOUT THE WEATHER", msg::AskBoxer},
      {13, "ASK SERGEANT ABOUT POSTMAN", msg::AskSergeantPostman},
      {13, "ASK THE DESK SERGEANT ABOUT THE CUPBOARD", msg::AskSergeant},
  };
  for (const Case& c : cases) {
    game.CurrentRoom = static_cast<Byte>(c.room);
    std::string printed = testing::Unwrapped(Ask(c.command, {0}));
    EXPECT_EQ(printed, Plain(c.reply) + "\n") << c.command;
    EXPECT_EQ(play.Handled, 1);
  }
  // Once the milk has sent him off, a question to the boxer is Alan's again.
  game.CurrentRoom = room::BoxingRing;
  game.BoxerState = 1;
  std::string printed = Ask("ASK BOXER ABOUT GLOVES", {0});
  EXPECT_TRUE(Shows(printed, UnnamedHint("Alan"))) << printed;
}

TEST_F(AskTest, HimNamesTheAddresseeSoNoHintFollows) {
  game.AlanState = 0;
  std::string printed = Ask("ASK HIM ABOUT GOLD", {0});
  EXPECT_TRUE(Shows(printed, CantSee("Alan"))) << printed;
  EXPECT_FALSE(Said(msg::AskUnnamedHintLeadIn));
}

TEST_F(AskTest, PaintIsItsOwnTopicThoughPainComesFirst) {
  Ask("ASK ALAN ABOUT PAINT", {0});
  EXPECT_TRUE(Said(msg::AskAlanColours));
  EXPECT_FALSE(Said(msg::AskAlanAches));
  Ask("ASK ALAN ABOUT THE PAIN", {0});
  EXPECT_TRUE(Said(msg::AskAlanAches));
}

TEST_F(AskTest, TheWordsThatOverrideTheTopicWords) {
  struct Case {
    const char* command;
    std::string_view reply;
  } cases[] = {
      {"ASK ALAN ABOUT THE CRAFT", msg::AskAlanCraft},
      {"ASK ALAN ABOUT THE CRUISE", msg::AskAlanCraft},
      {"ASK ALAN ABOUT THE CRASH", msg::AskAlanCraft},  // Alan's own word for it
      {"ASK ALAN ABOUT THE ACCOUNTS", msg::AskAlanAudit},
      {"ASK ALAN ABOUT COUNTING GOLD ACCOUNTS", msg::AskAlanAudit},  // ACCOUN beats GOLD
  };
  for (const Case& c : cases) {
    Ask(c.command, {0});
    EXPECT_TRUE(Said(c.reply)) << c.command;
  }
}

TEST_F(AskTest, AskingSomebodyAboutHimselfGetsARandomReply) {
  const std::string_view replies[] = {msg::AskAlanAnyOther1, msg::AskAlanAnyOther2,
                                      msg::AskAlanAnyOther3, msg::AskAlanAnyOther4,
                                      msg::AskAlanAnyOther5};
  for (int r = 0; r < 5; ++r) {
    Ask("ASK ALAN ABOUT ALAN", {r});
    EXPECT_TRUE(Said(replies[r])) << r;
  }
}

// A name after the eleventh character is the topic, not the addressee, and asking about
// somebody does not change whom HIM means.
TEST_F(AskTest, ANameLateInTheCommandIsTheTopic) {
  game.CurrentRoom = room::TailorsShop;  // the tailor's shop, the tailor at home
  play.LastCharacterWord = "TAILO";
  std::string printed = Ask("ASK ABOUT THE POSTMAN", {0});
  EXPECT_TRUE(Said(msg::AskTailorPostman)) << printed;
  EXPECT_EQ(play.LastCharacterWord, "TAILO");
  EXPECT_FALSE(Said(msg::CantSeeLeadIn));
}

TEST_F(AskTest, TheCommandIsLeftAsTypedAndHimAsTheAddressee) {
  play.EventsArmed = true;
  Ask("ASK ALAN ABOUT LEWIS", {0});  // the topic search turns the line into WALRUS
  EXPECT_TRUE(Said(msg::AskAlanAnimals));
  EXPECT_EQ(play.CommandLine, "ASK ALAN ABOUT LEWIS");
  EXPECT_EQ(play.LastCharacterWord, "ALAN");
  EXPECT_EQ(play.EventsArmed, false);
}

TEST_F(AskTest, SceneryGivesNoAnswerAndLeavesAQuestion) {
  std::string printed = Ask("ASK SIGN ABOUT GOLD", {0});
  EXPECT_TRUE(
      Shows(printed, Plain(msg::AskSceneryLeadIn) + "a sign" + Plain(msg::AskSceneryEnding) + "\n"))
      << printed;
  EXPECT_TRUE(play.QuestionPending);
  EXPECT_EQ(play.LastCharacterWord, "ALAN");  // a sign is not a him
  EXPECT_FALSE(Said(msg::AskAlanColours));
}

TEST_F(AskTest, AnObjectAsTopicBecomesIt) {
  Ask("ASK ALAN ABOUT THE TAPE", {0});
  EXPECT_TRUE(Said(msg::AskAlanTape));
  EXPECT_EQ(play.ItObject, object::Tape);
}

TEST_F(AskTest, BadInputGetsTheRulesReplies) {
  struct Case {
    const char* command;
    std::string_view reply;
  } cases[] = {
      {"ASK", msg::AskAlanAnyOther3},                            // Alan, the last person named
      {"ASK ABOUT", msg::AskAlanAnyOther3},                      // no topic: a random reply
      {"ASK HER ABOUT THE CAVES", msg::AskAlanCaves},            // HER is not Alan; nobody named
      {"ASK ALAN AND GROG ABOUT CAVES", msg::AskAlanCaves},      // the first within 11 wins
      {"ASK ALAN ABOUT GOLD AND THE KEY", msg::AskAlanColours},  // the topic word wins
  };
  for (const Case& c : cases) {
    Ask(c.command, {2});
    EXPECT_TRUE(Said(c.reply)) << c.command;
    EXPECT_EQ(play.Handled, 1) << c.command;
  }
  EXPECT_EQ(play.ItObject, 0);  // the key was never the topic
  std::string printed = Ask("ASK GROG AND ALAN ABOUT CAVES", {2});
  EXPECT_TRUE(Shows(printed, CantSee("Grog"))) << printed;
  EXPECT_FALSE(Said(msg::AskAlanCaves));
}

// LastCharacterWord can hold anything; with nobody in it there is nobody to ask.
TEST_F(AskTest, NobodyToAsk) {
  for (const char* last : {"", "XYZZY"}) {
    play.LastCharacterWord = last;
    Ask("ASK ABOUT GOLD", {0});
    EXPECT_TRUE(Said(msg::AskWhomUnknown)) << last;
  }
}

TEST_F(AskTest, TheMooIsTwoToNineOs) {
  game.CurrentRoom = room::CowMeadow;  // the Cow Meadow
  for (int more : {0, 7}) {
    std::string moo = "\"M" + std::string(2 + more, 'o') + "!\"\n";
    EXPECT_EQ(Ask("ASK MAVIS ABOUT ANYTHING", {4, more}), moo);
  }
}

TEST_F(AskTest, GrogLeavesAQuestionOnlyUntilHeForcesTheHatch) {
  game.CurrentRoom = room::FruitCave;  // his fruit cave
  Ask("ASK GORILLA ABOUT CAVE", {0});
  EXPECT_TRUE(Said(msg::AskGorillaCaves));
  EXPECT_TRUE(play.QuestionPending);
  game.GorillaState = 4;
  Ask("ASK GORILLA ABOUT CAVE", {0});
  EXPECT_TRUE(Said(msg::AskGorillaBusy));
  EXPECT_FALSE(Said(msg::AskGorillaCaves));
  EXPECT_FALSE(play.QuestionPending);
}

TEST_F(AskTest, AManInTheTailorsShopDuringAHoldUpIsTheThiefThenTheTailor) {
  game.CurrentRoom = room::TailorsShop;
  game.ThiefState = 3;
  std::string printed = testing::Unwrapped(Ask("ASK MAN ABOUT MONEY", {0}));
  std::string thief = Plain(msg::AskThiefMoney), tailor = Plain(msg::AskTailorMoney);
  EXPECT_EQ(printed, thief + " " + tailor + "\n");
}

TEST_F(AskTest, APersonsOwnDrawsComeOnlyWithTheFallback) {
  game.CurrentRoom = room::PiratesCellar;  // the pirate's cellar
  Ask("ASK PIRATE ABOUT THE TAPE", {0, 1});
  EXPECT_TRUE(Said(msg::AskPirateTape));
  EXPECT_EQ(sys::QueuedRandomDraws(), 1);  // Random(4) was not drawn: the 1 is left over
  Ask("ASK PIRATE ABOUT SOCKS", {0});      // the 1 is this call's Random(5), then 0
  EXPECT_TRUE(Said(msg::AskPirateYoHoHo));
  EXPECT_EQ(Plain(msg::AskPirateYoHoHo), "\"YO HO HO\"");
}

// One topic per row, picked where an earlier row or the wrong person would show: each person
// answers it with their own text, and the marked rows leave a question.
TEST_F(AskTest, EachPersonAnswersFromTheirOwnTable) {
  struct Case {
    const char* command;
    std::function<void()> here;
    std::vector<int> draws;
    std::string_view reply;
    bool asks;
  } cases[] = {
      {"ASK ALAN ABOUT TREASURE", [] {}, {0}, msg::AskAlanPirate, false},
      {"ASK ALAN ABOUT THE PARCEL", [] {}, {0}, msg::AskAlanReading, false},
      {"ASK ALAN ABOUT ROSE", [] {}, {0}, msg::AskAlanRose, true},
      {"ASK GRIBBLEY ABOUT INVOICES", [] {}, {0}, msg::AskAlanInvoices, false},
      {"ASK ALAN ABOUT THE PADDED CELL", [] {}, {0}, msg::AskAlanCell, false},
      // what Alan names himself he can talk about: the Mayor by title, the forcefield, cheese
      {"ASK ALAN ABOUT THE MAYOR", [] {}, {0}, msg::AskAlanMayor, false},
      {"ASK ALAN ABOUT THE MAYOR'S GOLD", [] {}, {0}, msg::AskAlanColours, false},
      {"ASK ALAN ABOUT THE FORCEFIELD", [] {}, {0}, msg::AskAlanForcefield, false},
      {"ASK ALAN ABOUT THE CHEESE", [] {}, {0}, msg::AskAlanCheese, false},
      {"ASK ALAN ABOUT THE POSTMAN", [] {}, {0}, msg::AskAlanPostman, false},
      {"ASK YITSHAK ABOUT THE MAYOR",
       [] { game.CurrentRoom = room::WordMarket; },
       {0},
       msg::AskElvesMayor,
       false},
      {"ASK ELVES ABOUT INVOICES",
       [] { game.CurrentRoom = room::WordMarket; },
       {0},
       msg::AskElvesInvoices,
       false},
      {"ASK YITSHAK ABOUT THE SAFE",
       [] { game.CurrentRoom = room::WordMarket; },
       {0},
       msg::AskElvesMoney,
       false},
      {"ASK YITSHAK ABOUT SEX",
       [] { game.CurrentRoom = room::WordMarket; },
       {0},
       msg::AskElvesSex,
       true},
      {"ASK YITSHAK ABOUT CAVES",
       [] { game.CurrentRoom = room::WordMarket; },
       {0},
       msg::AskElvesCaves,
       false},
      {"ASK ELF ABOUT WORDS",
       [] { game.CurrentRoom = room::TownSquare; },
       {0},
       msg::AskElvesRefusal,
       false},
      {"ASK YITSHAK ABOUT WORDS",
       [] { game.CurrentRoom = room::TownSquare; },
       {0},
       msg::CantSeeLeadIn,
       false},
      {"ASK THIEF ABOUT THE MALLET", [] { game.ThiefState = 3; }, {0}, msg::AskThiefMallet, true},
      {"ASK THIEF ABOUT A MIRROR",
       [] { game.CurrentRoom = room::TopOfTheRock; },
       {0},
       msg::AskThiefMirror,
       true},
      {"ASK THIEF ABOUT SOCKS", [] { game.ThiefState = 3; }, {0, 3}, msg::AskThiefHoldUp4, false},
      {"ASK THIEF ABOUT SOCKS",
       [] { game.CurrentRoom = room::TopOfTheRock; },
       {0, 1},
       msg::AskThiefOnRock2,
       false},
      {"ASK WALRUS ABOUT THE WOLF",
       [] { game.CurrentRoom = room::MolveraneZoo; },
       {0},
       msg::AskWalrusAches,
       true},
      {"ASK LEWIS ABOUT THE PIG",
       [] { game.CurrentRoom = room::MolveraneZoo; },
       {0},
       msg::AskWalrusAnimals,
       false},
      {"ASK WALRUS ABOUT SOCKS",
       [] { game.CurrentRoom = room::MolveraneZoo; },
       {0, 2},
       msg::AskWalrusAnyOther3,
       false},
      {"ASK WOLF ABOUT CAVES",
       [] { game.CurrentRoom = room::MolveraneZoo; },
       {0},
       msg::AskElvesCaves,
       false},
      {"ASK DODGSON ABOUT THE ZOO",
       [] { game.CurrentRoom = room::MolveraneZoo; },
       {0},
       msg::AskWolfGroan,
       false},
      {"ASK WOLF ABOUT SOCKS",
       [] { game.CurrentRoom = room::MolveraneZoo; },
       {3},
       msg::AskWolfUrr,
       false},
      {"ASK GROG ABOUT THE KEY",
       [] { game.CurrentRoom = room::FruitCave; },
       {0},
       msg::AskGorillaKeys,
       false},
      {"ASK GROG ABOUT THE WALLS",
       [] { game.CurrentRoom = room::FruitCave; },
       {0},
       msg::AskGorillaWalls,
       false},
      {"ASK PIRATE ABOUT THE SEED",
       [] { game.CurrentRoom = room::PiratesCellar; },
       {0},
       msg::AskPirateTroll,
       false},
      {"ASK PIRATE ABOUT THE PIG",
       [] { game.CurrentRoom = room::PiratesCellar; },
       {0},
       msg::AskPiratePig,
       false},
      {"ASK GUARD ABOUT THE PASSWORD",
       [] { game.CurrentRoom = room::Guardroom; },
       {0},
       msg::AskGuardPassword,
       false},
      {"ASK GUARD ABOUT SOCKS",
       [] { game.CurrentRoom = room::Guardroom; },
       {0, 1},
       msg::AskGuardPatrol,
       false},
      {"ASK GUARD ABOUT THE SAFE",
       [] {
         game.CurrentRoom = room::Sewer;
         game.GuardRoom = room::Sewer;
       },
       {0},
       msg::AskGuardPatrol,
       false},
      {"ASK TAILOR ABOUT THE CARD",
       [] { game.CurrentRoom = room::TailorsShop; },
       {0},
       msg::AskTailorMoney,
       false},
      {"ASK TAILOR ABOUT YITSHAK",
       [] { game.CurrentRoom = room::TailorsShop; },
       {0},
       msg::AskTailorLocals,
       false},
      {"ASK RATS ABOUT CHEESE",
       [] { game.CurrentRoom = room::LakeShore; },
       {0},
       msg::AskRatsSqueak,
       false},
      {"ASK ERNIE ABOUT THE BEACH",
       [] { game.CurrentRoom = room::DeckchairBeach; },
       {0},
       msg::AskErnieBeach,
       true},
      {"ASK ATTENDANT ABOUT THE BOMB",
       [] { game.CurrentRoom = room::DeckchairBeach; },
       {0},
       msg::AskErnieBomb,
       true},
      {"ASK ERNIE ABOUT SOCKS",
       [] { game.CurrentRoom = room::DeckchairBeach; },
       {4},
       msg::AskErnieAnyOther5,
       true},
      {"ASK ERNIE ABOUT SOCKS",
       [] { game.CurrentRoom = room::DeckchairBeach; },
       {3},
       msg::AskErnieAnyOther4,
       false},
      {"ASK TROLL ABOUT THE PASSWORD",
       [] { game.CurrentRoom = room::TrollsCave; },
       {0},
       msg::AskTrollPassword,
       false},
      {"ASK TROLL ABOUT THE WOLF",
       [] { game.CurrentRoom = room::Headland; },
       {0},
       msg::AskTrollWalrusWolf,
       false},
      {"ASK POSTMAN ABOUT LETTERS",
       [] { game.CurrentRoom = game.PostmanRoute[game.PostmanStep]; },
       {0, 1},
       msg::AskPostmanNoTime,
       false},
  };
  for (const Case& c : cases) {
    testing::FreshGameInPlay();
    c.here();
    for (int draw : c.draws) sys::QueueRandomDraws({draw});
    Command(c.command);
    EXPECT_TRUE(Said(c.reply)) << c.command << "\n" << console.Transcript();
    EXPECT_EQ(play.QuestionPending, c.asks) << c.command;
    EXPECT_EQ(sys::QueuedRandomDraws(), 0) << c.command;
  }
}

}  // namespace
}  // namespace kob
