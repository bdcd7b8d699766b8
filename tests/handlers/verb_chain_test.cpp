// The verb chain: its state checks, QUIT, LOOK, SCORE and VER, and the fallbacks at its end.
#include "handlers/verb_chain.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "kob/msg/dig.h"
#include "kob/msg/light.h"
#include "kob/msg/objects.h"
#include "kob/msg/other_words.h"
#include "kob/msg/parser.h"
#include "kob/msg/swim.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "support/command_fixture.h"
#include "text/session_clock.h"
#include "world/puzzles.h"

namespace kob::testing {
namespace {

using VerbChainTest = CommandTest;

TEST_F(VerbChainTest, ACommandNobodyTakesIsLeftUnhandled) {
  // Unknown words, IT alone, digits, non-ASCII bytes, SW and L. all print nothing and leave
  // Handled at 0, so no time passes.
  for (std::string_view typed : {"xyzzy", "it", "12345", "\xe9t\xe9", "sw", "l."}) {
    EXPECT_EQ(Command(typed), "") << typed;
    EXPECT_EQ(play.Handled, 0) << typed << ": a command nobody took costs no time";
    EXPECT_FALSE(play.GameOver);
  }
}

TEST_F(VerbChainTest, ACarriedObjectInACommandNobodyTakesGetsAQuestion) {
  Give(12);  // TORCH
  // The fallback names the carried object from the command with its noun and a question mark, then
  // makes it IT.
  EXPECT_EQ(Command("polish the torch"),
            Plain(msg::WhatToDoWithLeadIn) + Plain(worldtext::ObjectNoun[object::Torch]) + "?\n");
  EXPECT_EQ(play.Handled, 1);
  EXPECT_EQ(play.ItObject, object::Torch) << "the object becomes IT";
}

TEST_F(VerbChainTest, NoQuestionAboutAnObjectOnceSomethingAnswered) {
  Give(12);
  game.GuardStep = 18;  // the illness takes the player at entry 18
  // GuardStep 18 ends the game first, so no question about the torch follows.
  Command("polish the torch");
  EXPECT_TRUE(play.GameOver);
  EXPECT_FALSE(Shows(console.Transcript(), Plain(msg::WhatToDoWithLeadIn)));
}

TEST_F(VerbChainTest, EachWiredEntryAnswersToItsOwnWords) {
  struct Case {
    std::string typed;
    std::string_view reply;  // empty: nothing takes the command
  } cases[] = {
      {"light torch", msg::TorchAlreadyOn},
      {"turn the torch on", msg::TorchAlreadyOn},
      {"extinguish torch", msg::TorchWontGoOff},
      {"lighthouse", msg::CannotTurnThatOn},  // the key LIGH is all that counts
      {"wear boots", msg::NowWornOpen},
      {"put on boots", msg::NowWornOpen},
      {"put boots on", msg::NowWornOpen},  // PUT X ON is read as WEAR X
      {"remove boots", msg::NotWornOpen},
      {"dig", msg::DigNoSpade},
      {"digging", msg::DigNoSpade},
      {"pull the chains", msg::PullEscape},
      {"swim", msg::SwimNoWater},
      {"paddle", msg::SwimNoWater},
      {"inventory", msg::InventoryOpen},
      {"list", msg::InventoryOpen},
      {"i", msg::InventoryOpen},
      {"listen", msg::ListenDungeon},  // read by entry 0, with the other words players try
      {"swi", ""},
      {"pul", ""},
  };
  // Each case starts in the dungeon holding the torch and unworn boots. WEAR therefore succeeds,
  // while REMOVE gets the not-worn reply.
  for (const Case& c : cases) {
    game.CurrentRoom = game.PreviousRoom = room::Dungeon;
    Give(12);  // the torch, to see by in the dungeon
    Give(28);  // the boots, carried but not worn
    std::string printed = Command(c.typed);
    if (c.reply.empty()) {
      // Cases with an empty reply show that SWI and PUL match no entry and cost no time.
      EXPECT_EQ(printed, "") << c.typed;
      EXPECT_EQ(play.Handled, 0) << c.typed;
    } else {
      EXPECT_TRUE(Shows(printed, Plain(c.reply))) << c.typed << " gave: " << printed;
      EXPECT_NE(play.Handled, 0) << c.typed;
    }
  }
}

TEST_F(VerbChainTest, ScoreAndVersionEndWithTheTimeReport) {
  struct Case {
    std::string typed;
    bool reports;
  } cases[] = {{"score", true},   {"score!", true}, {"scores", false}, {"ver", true},
               {"version", true}, {"very", true},   {"v", false}};
  for (const Case& c : cases) {
    std::string printed = Command(c.typed);
    EXPECT_EQ(Shows(printed, text::kCurrentTimeLabel), c.reports) << c.typed;
    EXPECT_EQ(play.Handled, c.reports ? 1 : 0) << c.typed;
  }
}

TEST_F(VerbChainTest, TheStateChecksEmptyTheCommandBeforeTheLaterVerbs) {
  struct Case {
    const char* what;
    void (*arrange)();
  } cases[] = {
      {"the illness", [] { game.GuardStep = 18; }},
      {"the body search while the beach cave is open",
       [] {
         game.PostmanDead = 1;
         game.BodyTimer = 9;
       }},
  };
  for (const Case& c : cases) {
    for (std::string_view typed : {"look", "version", "north"}) {
      game.CurrentRoom = room::Dungeon;
      game.PreviousRoom = room::Dungeon;
      // Everything is reset before each command because the previous pass ended the game. Each
      // arrange then sets only its own trigger.
      game.GuardStep = game.PostmanDead = game.BodyTimer = 0;
      play.GameOver = false;
      c.arrange();
      std::string printed = Command(typed);
      EXPECT_TRUE(play.GameOver) << c.what << ", " << typed;
      // The command line is emptied, so LOOK, VERSION's time report and the move north never run.
      // The player stays in the dungeon.
      EXPECT_EQ(play.CommandLine.Str(), "") << c.what << ", " << typed;
      EXPECT_EQ(game.CurrentRoom, room::Dungeon) << c.what << ", " << typed;
      EXPECT_FALSE(Shows(printed, text::kCurrentTimeLabel)) << c.what << ", " << typed;
    }
  }
}

TEST_F(VerbChainTest, QuitAsksFirst) {
  struct Case {
    std::string answer;
    std::string command;  // what is left for the turn loop
  } cases[] = {{"n", ""}, {"  yes please", "QUIT"}, {"Y", "QUIT"}};
  for (const Case& c : cases) {
    // The answer is queued before QUIT asks. "n" declines and empties the command line. "  yes
    // please" and "Y" leave QUIT there for the turn loop.
    console.TypeLine(c.answer);
    std::string printed = Command("quit");
    EXPECT_TRUE(Shows(printed, Plain(msg::QuitQuestion))) << c.answer;
    EXPECT_EQ(Shows(printed, Plain(msg::QuitDeclined)), c.command.empty()) << c.answer;
    EXPECT_EQ(play.CommandLine.Str(), c.command) << c.answer;
    EXPECT_EQ(play.Handled, 1);
  }
}

TEST_F(VerbChainTest, QuitAfterTheWinningMoveAsksNothing) {
  // Once the win score is set, QUIT prints nothing, leaves QUIT on the command line, and no keys
  // remain queued.
  game.PuzzleScore[puzzle::Win] = 20;
  EXPECT_EQ(Command("quit"), "");
  EXPECT_EQ(play.CommandLine.Str(), "QUIT");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(VerbChainTest, QuitIsNotAskedOnceTheGameIsOver) {
  game.CurrentRoom = room::LongTunnel;  // the troll's end comes first, at entry 54
  Command("quit");
  EXPECT_TRUE(play.GameOver);
  EXPECT_FALSE(Shows(console.Transcript(), Plain(msg::QuitQuestion)));
}

TEST_F(VerbChainTest, BeyondTheTrollsDoorWhileHeStandsEveryCommandIsTheLast) {
  struct Case {
    Byte room, trollGone;
    bool over;
  } cases[] = {{37, 0, true},  {38, 0, true},  {39, 0, true},
               {36, 0, false}, {40, 0, false}, {37, 1, false}};
  for (const Case& c : cases) {
    play.GameOver = false;
    game.CurrentRoom = c.room;
    game.TrollGone = c.trollGone;
    std::string printed = Command("xyzzy");
    EXPECT_EQ(play.GameOver, c.over) << "room " << int{c.room};
    EXPECT_EQ(Shows(printed, Plain(msg::BeyondTheTrollEnd)), c.over) << "room " << int{c.room};
  }
}

TEST_F(VerbChainTest, LookDescribesTheRoomAndLookAnythingElseDoesNot) {
  game.CurrentRoom = room::LookoutRock;
  game.PreviousRoom = room::FootOfGlacier;
  // LOOK runs the description, which sets PreviousRoom to the current room. LOOK UNDER BED leaves
  // it unchanged, and L acts like LOOK.
  Command("look");
  EXPECT_EQ(play.Handled, 1);
  EXPECT_EQ(game.PreviousRoom, room::LookoutRock) << "the description ran";
  game.PreviousRoom = room::FootOfGlacier;
  Command("look under bed");
  EXPECT_EQ(game.PreviousRoom, room::FootOfGlacier);
  Command("l");
  EXPECT_EQ(game.PreviousRoom, room::LookoutRock);
}

}  // namespace
}  // namespace kob::testing
