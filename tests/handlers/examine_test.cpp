// Looking at things: every form of the command, which object a look finds, the extras of the
// watch, the telegram, the paper and the brochure, the bottles, the scenery words, LOOK IN
// with the safe's mirror, the bus's question and the darkness.
#include "handlers/examine.h"

#include <gtest/gtest.h>

#include <string>

#include "kob/msg/clues.h"
#include "kob/msg/describe.h"
#include "kob/msg/examine.h"
#include "kob/msg/examine_people.h"
#include "kob/msg/objects.h"
#include "kob/msg/parser.h"
#include "kob/msg/people.h"
#include "kob/names.h"
#include "shell/hidden_strings.h"
#include "support/command_fixture.h"
#include "text/scramble.h"

namespace kob {
namespace {

using testing::Plain;
using testing::Unwrapped;
using testing::WithoutLineEnds;

// Every object's description is its number in brackets, so that a test sees which object a
// look described.
class ExamineTest : public testing::CommandTest {
 protected:
  // Each object from 1 to kObjectCount gets its own number in brackets as its description, so
  // Described can tell which object a look printed. The torch is given before any test runs, which
  // is why InTheDarkNothingIsLookedAt has to move it away with Place(12, 45) to make the room
  // dark.
  ExamineTest() {
    for (int object = 1; object <= kObjectCount; ++object)
      loaded.ObjectDescription[object] = "[" + std::to_string(object) + "]";
    Give(12);  // the torch, for the caves
  }
  // The text this fixture's descriptions print for one object; for example, Described(12) is
  // "[12]".
  static std::string Described(int object) { return "[" + std::to_string(object) + "]"; }
  // Searches the transcript with line ends removed, so a reply that the console wrapped across
  // lines still matches a one-line expectation.
  bool Shown(const std::string& text) const {
    return WithoutLineEnds(console.Transcript()).find(text) != std::string::npos;
  }
  // Builds the can't-see refusal for one object: the lead-in, then the object's name from
  // play.ObjectName, then the ending, each unpacked with Plain.
  static std::string CantSee(int object) {
    return Plain(msg::CantSeeLeadIn) + Plain(play.ObjectName[object]) + Plain(msg::CantSeeEnding);
  }
  // Moves the player by writing game.CurrentRoom directly, without typing any movement command.
  static void In(int room) { game.CurrentRoom = static_cast<Byte>(room); }
};

// Each of the seven spellings must print the torch's description, a space and then its extra. They
// must also set ItObject to the torch and mark the command handled. The last spelling checks that
// lower case and a trailing full stop are accepted.
TEST_F(ExamineTest, EveryFormOfTheCommandLooks) {
  for (const char* command : {"EXAMINE TORCH", "X TORCH", "EX TORCH", "LOOK AT THE TORCH",
                              "READ TORCH", "L AT TORCH", "x torch."}) {
    Command(command);
    EXPECT_TRUE(Shown(Described(12) + " " + Plain(msg::ExamineTorchExtra))) << command;
    EXPECT_EQ(play.ItObject, object::Torch) << command;
    EXPECT_EQ(play.Handled, 1) << command;
  }
  // LOOK without AT must not reach the examine path, and neither must words that merely begin with
  // EX or X.
  for (const char* command : {"LOOK TORCH", "EXIT TORCH", "EXTRA TORCH"}) {
    Command(command);
    EXPECT_FALSE(Shown(Described(12))) << command;
  }
}

// With the torch in room 45 the player has no light. The held key is then not described, and the
// darkness reply still counts as handling the command.
TEST_F(ExamineTest, InTheDarkNothingIsLookedAt) {
  Place(12, 45);
  Give(10);
  Command("X KEY");
  EXPECT_TRUE(Said(msg::DescribeTooDark));
  EXPECT_FALSE(Shown(Described(10)));
  EXPECT_EQ(play.Handled, 1);
}

// Only one description appears when two nouns are given. The money, object 11, wins over the key,
// object 10, and also becomes ItObject.
TEST_F(ExamineTest, TwoNounsDescribeTheHigherNumberedObject) {
  Give(10);
  Give(11);
  Command("EXAMINE KEY AND MONEY");
  EXPECT_TRUE(Shown(Described(11)));
  EXPECT_FALSE(Shown(Described(10)));
  EXPECT_EQ(play.ItObject, object::Money);
}

// A crowbar placed in room 42 and boots that are worn are both described. The spade is elsewhere,
// so it gets the refusal instead of its description, yet ItObject is still set to the spade.
TEST_F(ExamineTest, ObjectsHereCarriedOrWornAreDescribedAndOthersAreNot) {
  Place(45, 42);
  Command("X CROWBAR");
  EXPECT_TRUE(Shown(Described(45)));
  Give(28, kWorn);
  Command("X BOOTS");
  EXPECT_TRUE(Shown(Described(28)));
  Command("X SPADE");  // in the club lobby
  EXPECT_TRUE(Shown(CantSee(23)));
  EXPECT_FALSE(Shown(Described(23)));
  EXPECT_EQ(play.ItObject, object::Spade);
}

// There are three states here. In the greengrocers, with no cucumber held, the shop reply replaces
// the refusal. In the High Street the refusal comes back. Once object 5 is held, even in the shop,
// its ordinary description is printed and the shop reply is not.
TEST_F(ExamineTest, TheShopsCucumbersAreOnShowButNotYours) {
  In(room::Greengrocers);
  Command("X CUCUMBER");
  EXPECT_TRUE(Said(msg::ExamineShopCucumbers));
  EXPECT_FALSE(Shown(CantSee(5)));
  EXPECT_EQ(play.ItObject, object::Cucumber);
  In(room::HighStreet);
  Command("X CUCUMBER");
  EXPECT_TRUE(Shown(CantSee(5)));
  In(room::Greengrocers);
  Give(5);
  Command("X CUCUMBER");
  EXPECT_TRUE(Shown(Described(5)));
  EXPECT_FALSE(Said(msg::ExamineShopCucumbers));
}

TEST_F(ExamineTest, TheWatchTellsTheTimeOnlyWhenWorn) {
  // held is the ObjectHeld state given to the watch, and hour and minute are written to the clock.
  // shows is the text expected right after the watch's description.
  struct Case {
    Byte held, hour, minute;
    std::string shows;
  } cases[] = {
      {kWorn, 3, 25,
       Plain(msg::ExamineWatchLeadIn) + "3 o'clock " + Plain(msg::ExamineWatchJoin) + "25" +
           Plain(msg::ExamineWatchMinutes)},
      {kWorn, 10, 0,
       Plain(msg::ExamineWatchLeadIn) + "10 o'clock " + Plain(msg::ExamineWatchExactHour)},
      {kCarried, 3, 25, Plain(msg::ExamineWatchNotWorn)},
  };
  // At 3:25 the reply is the lead-in, "3 o'clock ", the join word, "25" and the minutes word. At
  // 10:00 the exact-hour phrase stands in for the join and the minutes. A watch that is carried
  // but not worn prints the not-worn text and no "o'clock" at all.
  for (const Case& c : cases) {
    Give(18, c.held);
    play.ClockHour = c.hour;
    play.ClockMinute = c.minute;
    Command("X WATCH");
    EXPECT_TRUE(Shown(Described(18) + " " + c.shows)) << c.shows;
    EXPECT_EQ(Shown("o'clock"), c.held == kWorn) << c.shows;
  }
}

// The telegram's body is expected partly as literal text and partly as a message. The parcel is
// checked only for its three messages, in order, and not for its description. CASSETTE and COSTUME
// must reach the tape, object 33, and the uniform, object 20.
TEST_F(ExamineTest, PapersAndLabelsAreReadOut) {
  Give(16);
  Command("READ TELEGRAM");
  EXPECT_TRUE(Shown(Described(16) +
                    " STOP SELLING THOSE RIDICULOUS CHAIRS AND GET BACK TO MY HOUSE IN DOUBLE "
                    "QUICK TIME STOP IF YOU CAN GET HERE " +
                    Plain(msg::ExamineTelegramRest)));
  Give(41);
  Command("X PARCEL");
  EXPECT_TRUE(Shown(Plain(msg::ExamineParcelTo) + Plain(msg::ExamineParcelContents) +
                    Plain(msg::ExamineParcelPostage)));
  Give(33);
  Command("X CASSETTE");  // another word for the tape
  EXPECT_TRUE(
      Shown(Described(33) + " " + Plain(msg::ExamineTapeBack) + Plain(msg::ExamineTapeWarning)));
  Give(20, kWorn);
  Command("X COSTUME");  // and for the uniform
  EXPECT_TRUE(Shown(Described(20)));
}

// The paper's description must be followed by game.PostmanName and a full stop. ID, with or
// without THE, reaches the paper just as PAPER does.
TEST_F(ExamineTest, ThePaperNamesTheDeadPostman) {
  game.PostmanName = "Bob Dakumir";
  for (const char* command : {"READ PAPER", "READ ID", "X THE ID"}) {
    Give(29);
    Command(command);
    EXPECT_TRUE(Shown(Described(29) + " Bob Dakumir.")) << command;
  }
  // IDEA holds ID, but names no paper.
  Command("X IDEA");
  EXPECT_FALSE(Shown(Described(29) + " Bob Dakumir."));
}

// The hidden strings are rebuilt before the brochure is read. The expected word is
// run.TrollPassword passed through ReverseShiftDown, followed by a full stop.
TEST_F(ExamineTest, TheBrochurePrintsTheWordTheTrollWants) {
  shell::RebuildHiddenStrings();
  Give(36);
  Command("READ BROCHURE");
  std::string password = ReverseShiftDown(run.TrollPassword.View());
  EXPECT_TRUE(Shown(Plain(msg::ExamineBrochureCustoms) + password + "."));
  EXPECT_FALSE(Shown(run.TrollPassword.Str()));  // never in its stored form
}

// With PostmanDead set, the command line becomes "X BODY", so object 25 is described while it lies
// in room 42 and the postman's own reply is absent. Once object 25 is moved to room 48 it gets the
// refusal, and ItObject is the body in both cases.
TEST_F(ExamineTest, TheDeadPostmanIsLookedAtAsHisBody) {
  game.PostmanDead = 1;
  Place(25, 42);
  Command("EXAMINE POSTMAN");
  EXPECT_TRUE(Shown(Described(25)));
  EXPECT_EQ(play.CommandLine, "X BODY");
  EXPECT_FALSE(Said(msg::ExaminePostman));
  Place(25, 48);
  Command("EXAMINE POSTMAN");
  EXPECT_TRUE(Shown(CantSee(25)));
  EXPECT_EQ(play.ItObject, object::Body);
}

TEST_F(ExamineTest, ABottleIsTheMilkOrTheMedicine) {
  struct Case {
    bool milk, medicine;
    std::string shows;
    int described;  // 0: neither bottle
  } cases[] = {
      {true, false, Described(22), 22},
      {false, true, Described(26) + " " + Plain(msg::ExamineMedicineExtra), 26},
      {true, true, Plain(msg::WhichBottle), 0},
      {false, false, Plain(msg::NoBottleHere), 0},
  };
  // The milk, object 22, is put either in room 42 or in room 11. The medicine, object 26, is
  // either in hand or in room 47. Both present asks which bottle, neither present gives the
  // no-bottle reply, and BOTTLE never falls through to the unknown-word reply.
  for (const Case& c : cases) {
    if (c.milk)
      Place(22, 42);
    else
      Place(22, 11);
    if (c.medicine)
      Give(26);
    else
      Place(26, 47);
    Command("X BOTTLE");
    EXPECT_TRUE(Shown(c.shows)) << c.shows;
    // Exactly the expected bottle is described, or neither bottle when described is 0.
    for (int bottle : {22, 26})
      EXPECT_EQ(Shown(Described(bottle)), bottle == c.described) << c.shows;
    EXPECT_FALSE(Said(msg::ExamineNothingRecognised)) << c.shows;
  }
}

TEST_F(ExamineTest, TheSceneryWordsAnswerRoomByRoom) {
  struct Case {
    int room;
    const char* command;
    std::string shows;
  } cases[] = {
      {48, "X COMPUTER",
       Plain(msg::ExamineComputer1) + Plain(msg::ExamineComputer2) + Plain(msg::ExamineComputer3)},
      {1, "X COMPUTER", Plain(msg::ExamineNoComputer)},
      {29, "X BOXER",
       Plain(msg::ExamineBoxer1) + Plain(msg::ExamineBoxer2) + Plain(msg::ExamineBoxer3)},
      {29, "X KID SPARKY", Plain(msg::ExamineBoxer1)},
      {45, "X SHIP", Plain(msg::ExamineCraftFromLookout)},
      {38, "X CRAFT", Plain(msg::ExamineCraftClose)},
      {1, "X CRUISER", Plain(msg::ExamineNoCraft)},
      {44, "X GLACIER", Plain(msg::ExamineGlacierFromBelow)},
      {47, "X GLACIER", Plain(msg::ExamineGlacierUnderfoot)},
      {45, "X GLACIER", Plain(msg::ExamineNoGlacier)},
      {25, "X DOOR", Plain(msg::ExamineSewerDoor) + "\n" + Plain(msg::ExamineSewerDoorLocked)},
      {2, "X DOOR", Plain(msg::ExamineOrdinaryDoor)},
      {27, "X DOOR", Plain(msg::ExaminePaintedDoor)},  // a picture of a door until it opens
      {1, "X DOOR", Plain(msg::ExamineNoDoor)},
      {46, "X GLACIER", Plain(msg::ExamineGlacierUnderTheNest)},  // the nest sits on it
      {44, "X BUZZARDS", Plain(msg::ExamineBuzzards)},
      {7, "X BIRDS", Plain(msg::ExamineAviary)},
      {1, "X BIRDS", Plain(msg::ExamineNoBirds)},
  };
  // Both sides are compared with the word wrap undone, since one expected reply joins two messages
  // with a newline. No scenery word sets ItObject, so it must stay 0 in every row.
  for (const Case& c : cases) {
    In(c.room);
    Command(c.command);
    EXPECT_TRUE(Unwrapped(console.Transcript()).find(Unwrapped(c.shows)) != std::string::npos)
        << c.room << " " << c.command;
    EXPECT_EQ(play.ItObject, 0) << c.room << " " << c.command;
  }
}

// Opening the sewer's south exit to the blue cave turns the sewer door's reply to its open form
// and drops the locked line. Opening the painted cave's exit makes its door an ordinary one.
// Setting BoxerState to 1 gives the no-boxer reply in the ring.
TEST_F(ExamineTest, DoorsThatPuzzlesOpen) {
  In(room::Sewer);
  game.ExitSouth[room::Sewer] = room::BlueCave;
  Command("X DOOR");
  EXPECT_TRUE(Said(msg::ExamineSewerDoorOpen));
  EXPECT_FALSE(Said(msg::ExamineSewerDoorLocked));
  In(room::PaintedCave);
  game.ExitSouth[room::PaintedCave] = room::LeverCave;
  Command("X DOOR");
  EXPECT_TRUE(Said(msg::ExamineOrdinaryDoor));
  In(room::BoxingRing);
  game.BoxerState = 1;  // gone from the ring
  Command("X BOXER");
  EXPECT_TRUE(Said(msg::ExamineNoBoxer));
}

// In the cellar the computer answers, and the door's absence reply is then suppressed. In Club
// Street the computer gives its absence reply, but the ordinary door still answers because that
// room has one.
TEST_F(ExamineTest, OnceAWordHasAnsweredTheNextGivesOnlyARoomReply) {
  In(room::PiratesCellar);
  Command("X COMPUTER AND DOOR");
  EXPECT_TRUE(Said(msg::ExamineComputer1));
  EXPECT_FALSE(Said(msg::ExamineNoDoor));
  In(room::ClubStreet);
  Command("X COMPUTER AND DOOR");
  EXPECT_TRUE(Said(msg::ExamineNoComputer));
  EXPECT_TRUE(Said(msg::ExamineOrdinaryDoor));
}

// The bus reply leaves a question, so YES gets YesReply. Where there is no bus, NO gets the reply
// for a yes or no that answers nothing.
TEST_F(ExamineTest, TheBusLeavesAQuestionForTheNextCommand) {
  In(room::FootOfGlacier);
  Command("EXAMINE BUS");
  EXPECT_TRUE(Said(msg::ExamineBus));
  Command("YES");
  EXPECT_TRUE(Said(msg::YesReply));
  In(room::TownSquare);
  Command("EXAMINE BUS");
  EXPECT_TRUE(Said(msg::ExamineNoBus));
  Command("NO");
  EXPECT_TRUE(Said(msg::YesNoToNothing));
}

// In the blue cave READ BOOK gets the bolted-book reply rather than a refusal for object 42. Once
// object 42 is held, its description, extra and margin note are printed and the bolted-book reply
// is not.
TEST_F(ExamineTest, RoomTwentySixsBookIsBoltedToTheWall) {
  In(room::BlueCave);
  Command("READ BOOK");  // Grog's book lies in the High Street
  EXPECT_TRUE(Said(msg::ExamineRoom26Book));
  EXPECT_FALSE(Shown(CantSee(42)));
  Give(42);
  Command("READ BOOK");
  EXPECT_TRUE(
      Shown(Described(42) + " " + Plain(msg::ExamineBookExtra) + Plain(msg::BookMarginNote)));
  EXPECT_FALSE(Said(msg::ExamineRoom26Book));
}

// The chair's description is followed by a space and then the last-of-stock line.
TEST_F(ExamineTest, ErniesChairIsTheLastOfHisStock) {
  Give(object::Chair);
  Command("X CHAIR");
  EXPECT_TRUE(Shown(Described(40) + " " + Plain(msg::ChairLastOfStock)));
}

// An unrecognised noun, and also a bare X with no noun, both give the nothing-recognised reply,
// and the command counts as handled.
TEST_F(ExamineTest, AWordThatNamesNothing) {
  In(room::TownSquare);
  Command("EXAMINE THE FLIBBERTIGIBBET");
  EXPECT_TRUE(Said(msg::ExamineNothingRecognised));
  EXPECT_EQ(play.Handled, 1);
  Command("X");
  EXPECT_TRUE(Said(msg::ExamineNothingRecognised));
}

TEST_F(ExamineTest, LookingInsideThings) {
  struct Case {
    const char* command;
    int room;
    // sackRoom is where object 30, the sack, is placed before the command. it is the ItObject
    // expected afterwards.
    int sackRoom;  // 0: carried
    std::string shows;
    int it;
  } cases[] = {
      {"LOOK IN SACK", 1, 0, Plain(msg::LookInSack), 30},
      {"LOOK IN SACK", 1, 9, CantSee(30), 30},  // lying in Spondo Lane
      {"LOOK IN TORCH", 1, 0, Plain(msg::LookInNothing), 12},
      {"LOOK IN THE BOX", 1, 0, Plain(msg::LookInNothing), 0},
      {"LOOK IN TENT", 21, 0, Plain(msg::LookInTent), 0},
      {"LOOK IN TENT", 20, 0, Plain(msg::LookInNothing), 0},
      {"LOOK IN THE BIN", 17, 0, Plain(msg::LookInBin), 0},  // full of undelivered letters
  };
  for (const Case& c : cases) {
    In(c.room);
    if (c.sackRoom == 0)
      Give(30);
    else
      Place(30, c.sackRoom);
    // ItObject starts at 99 so that rows expecting 0 prove LOOK IN cleared it. The sack's own
    // description must never appear in any row.
    play.ItObject = 99;
    Command(c.command);
    EXPECT_TRUE(Shown(c.shows)) << c.command << " in " << c.room;
    EXPECT_FALSE(Shown(Described(30))) << c.command;
    EXPECT_EQ(play.ItObject, c.it) << c.command << " in " << c.room;
  }
  // The held pig, object 39, has its own LOOK IN reply and becomes ItObject.
  Give(39);
  Command("LOOK IN PIG");
  EXPECT_TRUE(Said(msg::LookInPig));
  EXPECT_EQ(play.ItObject, object::Pig);
}

// The safe's reply depends only on where the mirror is. The first look after the mirror reaches
// room 51 names it and moves it into the guardroom, leaving ItObject at 0. The next look finds
// nothing and leaves the mirror where it is.
TEST_F(ExamineTest, TheBlownSafeGivesUpTheMirrorOnce) {
  In(room::Guardroom);
  Command("LOOK IN SAFE");  // still shut: the mirror is nowhere yet
  EXPECT_TRUE(Said(msg::LookInNothing));
  EXPECT_EQ(game.ObjectRoom[object::Mirror], 0);
  game.ObjectRoom[object::Mirror] = 51;  // the bomb has been down
  Command("LOOK IN SAFE");
  EXPECT_TRUE(Shown(Plain(msg::LookInSafeLeadIn) + Plain(play.ObjectName[object::Mirror]) +
                    Plain(msg::LookInSafeEnding)));
  EXPECT_EQ(game.ObjectRoom[object::Mirror], room::Guardroom);
  EXPECT_EQ(play.ItObject, 0);
  Command("LOOK IN SAFE");
  EXPECT_TRUE(Said(msg::LookInNothing));
  EXPECT_FALSE(Said(msg::LookInSafeLeadIn));
  EXPECT_EQ(game.ObjectRoom[object::Mirror], room::Guardroom);
}

// At the foot of the glacier, LOOK IN with HOLE, TUNNEL or DARKNESS, and also X OUTLET, all ask
// the hole question and leave QuestionPending set. LOOK IN GLACIER gives the from-below reply, and
// none of these fall through to the look-in-nothing reply.
TEST_F(ExamineTest, LookingIntoTheHoleOrTheGlacierIsAnOrdinaryLook) {
  In(room::FootOfGlacier);
  for (const char* command : {"LOOK IN HOLE", "LOOK IN TUNNEL", "LOOK IN DARKNESS", "X OUTLET"}) {
    Command(command);
    EXPECT_TRUE(Said(msg::ExamineHoleQuestion)) << command;
    EXPECT_FALSE(Said(msg::LookInNothing)) << command;
    EXPECT_TRUE(play.QuestionPending) << command;
  }
  Command("LOOK IN GLACIER");
  EXPECT_TRUE(Said(msg::ExamineGlacierFromBelow));
  EXPECT_FALSE(Said(msg::LookInNothing));
}

}  // namespace
}  // namespace kob
