// OPEN and CLOSE: the pig, the iron door of room 25, the hatch of room 23, the safe of room
// 32 and the sorting office.
#include "handlers/open_close.h"

#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/parser.h"
#include "kob/msg/puzzle_verbs.h"

namespace kob::testing {
namespace {

// The fixture adds one helper for replies that name the tool that failed.
class OpenCloseTest : public InlineVerbTest {
 protected:
  // The helper joins the opening text, the tool's description, then "!" and a newline. For
  // example, Cannot(OpenDoorCannotOpen, "an iron crowbar") is that opening followed by "an iron
  // crowbar!\n".
  static std::string Cannot(std::string_view opening, std::string_view name) {
    return Plain(opening) + std::string(name) + "!\n";
  }
};

// Object 39 is put in room 25, carried, or far off in room 52. The first two get the slot reply
// and the third gets the not-here reply.
TEST_F(OpenCloseTest, ThePigIsAnsweredWhereverThePlayerIs) {
  struct Case {
    int pigRoom;  // 0 with kCarried: carried
    Byte pigHeld;
    std::string reply;
  } cases[] = {
      {25, kNotHeld, Line(msg::OpenPigSlot)},
      {0, kCarried, Line(msg::OpenPigSlot)},
      {52, kNotHeld, Line(msg::OpenPigNotHere)},
  };
  for (const Case& c : cases) {
    NewGame();
    // Object 10 is given so that a door branch could act; ExitSouth[25] staying 0 shows the pig is
    // answered first.
    Give(10);  // the key, which would open the door of room 25
    // ObjectRoom and ObjectHeld are set together; room 0 with kCarried means carried.
    game.ObjectRoom[39] = static_cast<Byte>(c.pigRoom);
    game.ObjectHeld[39] = c.pigHeld;
    EXPECT_EQ(TypedIn(25, "open pig with key"), c.reply) << c.pigRoom;
    EXPECT_EQ(game.ExitSouth[25], 0) << "nothing else happens";
  }
}

// Unlocking with object 10 prints three pieces, sets ExitSouth[25] to 26 and sets slot 15 to 100.
// The repeat finds the exit already set and gets the already-open line.
TEST_F(OpenCloseTest, TheKeyUnlocksTheIronDoorOnce) {
  Give(10);
  EXPECT_EQ(
      TypedIn(25, "unlock door with key"),
      Plain(msg::OpenDoorUnlocked1) + Plain(msg::OpenDoorUnlocked2) + Line(msg::OpenDoorUnlocked3));
  EXPECT_EQ(game.ExitSouth[25], 26);
  EXPECT_EQ(game.PuzzleScore[15], 100);
  EXPECT_EQ(TypedIn(25, "open door"), Line(msg::OpenDoorAlreadyOpen));
}

// With no tool named, the reply is the which-object question. With object 45 named, the reply
// names it and the exit stays shut.
TEST_F(OpenCloseTest, TheIronDoorWantsTheKey) {
  EXPECT_EQ(TypedIn(25, "open door"), Line(msg::WhichObjectQuestion));
  Give(45);
  EXPECT_EQ(TypedIn(25, "open door with crowbar"),
            Cannot(msg::OpenDoorCannotOpen, "an iron crowbar"));
  EXPECT_EQ(game.ExitSouth[25], 0);
}

// With GorillaState 1 and object 45, the hatch opens: the state becomes 2 and ExitDown[23] becomes
// 48. At state 2 the same command gets the already-open line.
TEST_F(OpenCloseTest, TheCrowbarOpensTheHatchWithoutAComplaint) {
  game.GorillaState = 1;
  Give(45);
  EXPECT_EQ(TypedIn(23, "open hatch with crowbar"), Line(msg::OpenHatchOpens));
  EXPECT_EQ(game.GorillaState, 2);
  EXPECT_EQ(game.ExitDown[23], 48);
  EXPECT_EQ(TypedIn(23, "open hatch with crowbar"), Line(msg::OpenHatchAlreadyOpen));
}

// Only state 1 with object 45 opens the hatch. State 0 asks which hatch, state 1 with no tool asks
// which object, a wrong tool is named, and state 4 falls to the generic refusal.
TEST_F(OpenCloseTest, TheHatchInEachOfItsStates) {
  struct Case {
    Byte state;
    int carried;
    std::string_view typed;
    std::string reply;
  } cases[] = {
      {0, 45, "open hatch with crowbar", Line(msg::OpenWhichHatch)},
      {1, 0, "open hatch", Line(msg::WhichObjectQuestion)},
      {1, 7, "open hatch with spoon", Cannot(msg::OpenHatchCannotOpen, "a metal spoon")},
      {4, 45, "open hatch with crowbar", Refusal(msg::OpenStem)},  // hanging off its hinges
  };
  for (const Case& c : cases) {
    NewGame();
    game.GorillaState = c.state;
    if (c.carried != 0) Give(c.carried);
    // int{} widens the Byte so the stream prints a number, not a character.
    EXPECT_EQ(TypedIn(23, c.typed), c.reply) << int{c.state} << " " << c.typed;
    // GorillaState and ExitDown[23] must be unchanged in every case, since none of them opens the
    // hatch.
    EXPECT_EQ(game.GorillaState, c.state);
    EXPECT_EQ(game.ExitDown[23], 0);
  }
}

// The safe's reply in room 32 depends on ExitUp[32] and where object 13 is. It is the combination
// reply unless ExitUp[32] is 33 and object 13 is carried or lying in a room.
TEST_F(OpenCloseTest, TheSafeStaysShutToEveryoneButTheBomb) {
  struct Case {
    int mirrorRoom;
    Byte mirrorHeld;
    Byte wayUp;
    std::string reply;
  } cases[] = {
      {0, kNotHeld, 0, Line(msg::OpenSafeCombination)},   // the guard still at the stairs
      {0, kNotHeld, 33, Line(msg::OpenSafeCombination)},  // the mirror still inside
      {0, kCarried, 33, Line(msg::OpenSafeAlreadyOpen)},
      {32, kNotHeld, 33, Line(msg::OpenSafeAlreadyOpen)},  // taken out and put down: still a reply
  };
  for (const Case& c : cases) {
    NewGame();
    // Room 0 with kNotHeld leaves object 13 in no room and not held.
    game.ObjectRoom[13] = static_cast<Byte>(c.mirrorRoom);
    game.ObjectHeld[13] = c.mirrorHeld;
    game.ExitUp[32] = c.wayUp;
    EXPECT_EQ(TypedIn(32, "open safe"), c.reply) << c.mirrorRoom << " " << int{c.wayUp};
    // Handled is 1 in every case, so no other handler answers the safe.
    EXPECT_EQ(play.Handled, 1);
  }
}

// "open door" is answered by place: room 17 gets the sorting-office line, room 1 the generic
// refusal, and room 23 the hatch question alone.
TEST_F(OpenCloseTest, OtherPlacesToOpen) {
  EXPECT_EQ(TypedIn(17, "open door"), Line(msg::OpenSortingOffice));
  EXPECT_EQ(TypedIn(1, "open door"), Refusal(msg::OpenStem));
  EXPECT_EQ(TypedIn(23, "open door"), Line(msg::OpenWhichHatch)) << "no refusal as well";
}

// From state 2 the hatch shuts only when GorillaRoom is 0: the state goes to 1 and ExitDown[23] is
// cleared. With GorillaRoom 48 nothing changes, state 4 is refused, and states 0 and 1 are already
// shut.
TEST_F(OpenCloseTest, ClosingTheHatch) {
  struct Case {
    Byte state;
    Byte gorillaRoom;
    std::string reply;
    Byte stateAfter;
    Byte wayDownAfter;
  } cases[] = {
      {2, 0, Line(msg::CloseHatchShut), 1, 0},
      {2, 48, Line(msg::CloseGrogObjects), 2, 48},  // Grog is tidying below
      {4, 48, Refusal("clos"), 4, 48},
      {1, 0, Line(msg::CloseAlreadyShut), 1, 0},
      {0, 0, Line(msg::CloseAlreadyShut), 0, 0},
  };
  for (const Case& c : cases) {
    NewGame();
    game.GorillaState = c.state;
    game.GorillaRoom = c.gorillaRoom;
    // ExitDown[23] is seeded as 48 for states 2 and 4, so each case starts with the exit matching
    // the hatch state.
    game.ExitDown[23] = c.state == 2 || c.state == 4 ? 48 : 0;
    EXPECT_EQ(TypedIn(23, "close hatch"), c.reply) << int{c.state};
    EXPECT_EQ(game.GorillaState, c.stateAfter) << int{c.state};
    EXPECT_EQ(game.ExitDown[23], c.wayDownAfter) << int{c.state};
  }
}

// "shut" and "close" both reach CLOSE. An open door is too heavy to shut, while a shut door, or
// any door in room 1, gets the refusal built from "clos".
TEST_F(OpenCloseTest, TheOpenIronDoorWillNotShut) {
  game.ExitSouth[25] = 26;
  EXPECT_EQ(TypedIn(25, "shut door"), Line(msg::CloseDoorTooHeavy));
  EXPECT_EQ(game.ExitSouth[25], 26);
  game.ExitSouth[25] = 0;
  EXPECT_EQ(TypedIn(25, "close door"), Refusal("clos"));
  EXPECT_EQ(TypedIn(1, "close door"), Refusal("clos"));
}

}  // namespace
}  // namespace kob::testing
