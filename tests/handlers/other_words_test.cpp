// The words a player tries: read as the game's own command where they mean one, with that
// command's effect; answered to fit the place otherwise, and then nothing else answers.
#include "handlers/other_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/describe.h"
#include "kob/msg/examine.h"
#include "kob/msg/movement.h"
#include "kob/msg/objects.h"
#include "kob/msg/other_words.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/msg/verbs.h"
#include "kob/names.h"
#include "world/puzzles.h"

namespace kob::testing {
namespace {

// Torch is a static function, so it can fill a std::function<void()> slot directly or be called
// inside a lambda.
class OtherWordsTest : public InlineVerbTest {
 protected:
  static void Torch() { Give(object::Torch); }
};

// Each answer is the whole reply: the chain's other entries stay silent, and the turn counts.
TEST_F(OtherWordsTest, AnsweredWhereTheyStand) {
  // Set-up lambdas that give two objects use the comma operator, so both Give calls run, left to
  // right.
  struct Case {
    int room;
    std::function<void()> set;
    const char* typed;
    std::string_view reply;
  } cases[] = {
      // PUT: nowhere to put it, or it rides in the basket already.
      {1, [] { Give(object::Carnation); }, "put carnation in cubicle", msg::PutNowhere},
      {1, [] { Give(object::Carnation); }, "put carnation", msg::PutWhere},
      {11, [] { Give(object::Bell); }, "put bell on mavis", msg::BellOnMavis},
      {11, [] { Give(object::Bell); }, "hang the bell on the hook", msg::BellOnMavis},
      {11, [] { Give(object::Bell); }, "tie bell to her collar", msg::BellOnMavis},
      {1, [] { Give(object::Carnation), Give(object::Basket); }, "put carnation in the basket",
       msg::PutInBasket},
      // POKE and TOUCH.
      {26, Torch, "touch the forcefield", msg::TouchForcefield},
      {17, [] {}, "touch the cables", msg::TouchCables},
      {1, [] {}, "poke button", msg::TouchButton},
      {1, [] {}, "tickle alan", msg::TouchAlan},
      {1, [] {}, "touch cobbles", msg::TouchAnything},
      // SHAKE.
      {1, [] { Give(object::Pig); }, "shake the pig", msg::ShakePig},
      {1, [] {}, "shake hands with alan", msg::ShakeHandsAlan},
      {1, [] { game.AlanState = 0; }, "shake hands", msg::ShakeHandsAlone},
      // LOOK UNDER and BEHIND.
      {40, [] {}, "look under the bed", msg::UnderTheBed},
      {23, Torch, "look under sand", msg::UnderTheHollowSand},
      {21, [] {}, "look under the sand", msg::UnderTheBeachSand},
      {42, Torch, "look behind the ring", msg::BehindTheRing},
      {27, Torch, "look behind door", msg::BehindThePaintedDoor},
      {1, [] {}, "look under the cobbles", msg::LookUnderNothing},
      // LISTEN, by room and state.
      {23, Torch, "listen", msg::ListenHollowSand},
      {23, [] { Torch(), game.GorillaState = 1; }, "listen", msg::ListenCellarBelow},
      {30, [] { Torch(), game.TripwireSprung = 1; }, "listen", msg::ListenAlarm},
      {30, Torch, "listen", msg::ListenLake},
      {42, Torch, "listen to the draught", msg::ListenDungeon},
      {34, [] { Give(object::Earmuffs, kWorn); }, "listen", msg::ListenTermite},
      {1, [] { Give(object::Earmuffs, kWorn); }, "listen", msg::ListenEarmuffs},
      {1, [] {}, "listen to alan", msg::ListenAlan},
      {11, [] {}, "listen", msg::ListenAnywhere},
      // KNOCK.
      {17, [] {}, "knock on the door", msg::KnockSortingOffice},
      {25, Torch, "knock", msg::KnockIronDoor},
      {27, Torch, "knock on door", msg::KnockPaintedDoor},
      {36, [] { Torch(), game.TrollGone = 1; }, "knock", msg::KnockRottingDoor},
      {36, Torch, "knock on the door", msg::KnockTroll},
      {18, [] {}, "knock", msg::KnockLooDoor},
      {11, [] {}, "knock", msg::KnockNothing},
      // LEAN.
      {20, [] {}, "lean on the railings", msg::LeanRailings},
      {42, Torch, "lean on ring", msg::LeanRing},
      {1, [] {}, "lean", msg::LeanAnything},
      // MOVE, when what follows is no way to go.
      {22, [] { game.ExitSouth[22] = 0; }, "move rock", msg::MoveFallenRock},
      {40, [] {}, "move the bed", msg::MoveBed},
      {1, [] { Give(object::Carnation); }, "move carnation", msg::MoveCarried},
      {1, [] {}, "move cubicle", msg::MoveAnything},
      // ENTER and IN where no way leads in.
      {21, [] {}, "enter tent", msg::TentErnieBarsTheWay},
      {21, [] {}, "in", msg::TentErnieBarsTheWay},
      {21, [] { game.ErnieState = 2; }, "go into the tent", msg::TentFull},
      {44, [] {}, "enter bus", msg::BusJammed},
      {1, [] {}, "get into the cubicle", msg::CubicleNeedsButton},
      {17, [] {}, "go in", msg::OpenSortingOffice},
      // HIRE, and Ernie's own chairs.
      {1, [] {}, "hire a chair", msg::HireNothing},
      {21, [] { Place(object::Chair, 0); }, "hire", msg::HireNoMoreChairs},
      {21, [] { Place(object::Chair, 0); }, "take chair", msg::HireNoMoreChairs},
      {21, [] { game.ErnieState = 2; }, "hire chair", msg::HireNobody},
      {21, [] {}, "take the deckchair", msg::TakeErniesDeckchair},
  };
  // Every case gets a new game, so set-ups such as AlanState 0, ErnieState 2 or a placed chair
  // cannot carry into the next case.
  for (const Case& c : cases) {
    NewGame();
    c.set();
    // Comparing against one Line is a whole-transcript match, so any other handler that also
    // printed would fail the case.
    EXPECT_EQ(TypedIn(c.room, c.typed), Line(c.reply)) << c.typed << " in room " << c.room;
    // Handled must be 1, which shows the turn counts.
    EXPECT_EQ(play.Handled, 1) << c.typed;
  }
}

// Read as the game's own command, each does what that command does.
TEST_F(OtherWordsTest, ReadAsTheCommandTheyMean) {
  // Here done checks a state change rather than the text, because the effect is that of the
  // command the words are read as.
  struct Case {
    int room;
    std::function<void()> set;
    const char* typed;
    std::function<bool()> done;
  } cases[] = {
      {18, [] { Give(object::Key); }, "put key in the loo",
       [] { return game.ObjectRoom[object::Key] == room::Sewer; }},
      {18, [] { Give(object::Key); }, "drop key into toilet",
       [] { return game.ObjectRoom[object::Key] == room::Sewer; }},
      {18, [] { Give(object::Key); }, "throw key in loo",
       [] { return game.ObjectRoom[object::Key] == room::Sewer; }},
      {31, [] { Torch(), Give(object::Card); }, "put card in slot",
       [] { return game.CardInserted == 1; }},
      {26, [] { Torch(), Give(object::Spoon); }, "poke the forcefield with the spoon",
       [] { return game.PuzzleScore[puzzle::FuseForcefield] == 75; }},
      {26, [] { Torch(), Give(object::Spoon); }, "put spoon in forcefield",
       [] { return game.PuzzleScore[puzzle::FuseForcefield] == 75; }},
      {28, [] { Torch(), Give(object::Oil); }, "put oil on the lever",
       [] { return game.OiledFlag == 1; }},
      {28, [] { Torch(), game.OiledFlag = 1; }, "lean on lever",
       [] { return game.PuzzleScore[puzzle::PullLever] == 80; }},
      {28, [] { Torch(), game.OiledFlag = 1; }, "move the lever",
       [] { return game.PuzzleScore[puzzle::PullLever] == 80; }},
      {42, Torch, "move chains", [] { return game.CurrentRoom == room::TownSquare; }},
      {1, [] { Give(object::Seed); }, "put seed in the ground",
       [] { return game.PuzzleScore[puzzle::PlantSeed] == 60; }},
      {1, [] { Give(object::Carnation); }, "put carnation down",
       [] { return game.ObjectRoom[object::Carnation] == room::TownSquare; }},
      {1, [] { Give(object::Carnation); }, "put carnation on",
       [] { return game.ObjectHeld[object::Carnation] == kWorn; }},
      {1, [] { Give(object::Carnation); }, "throw carnation at alan",
       [] { return game.ObjectRoom[object::Carnation] == room::TownSquare; }},
      {34, [] { Give(object::Balloon), Give(object::Needle), Give(object::Earmuffs, kWorn); },
       "poke balloon with needle", [] { return game.BallBurst == 1; }},
      {1, [] { Give(object::Bell); }, "shake bell",
       [] { return game.PuzzleScore[puzzle::RingBell] == 50; }},
      {21, [] {}, "hire chair", [] { return game.ObjectHeld[object::Chair] == kCarried; }},
      {22, [] {}, "enter the cave", [] { return game.CurrentRoom == room::SandyCave; }},
      {30, [] { Torch(), game.ExitEast[30] = 32; }, "enter the door",
       [] { return game.CurrentRoom == room::Guardroom; }},
      {15, [] { Give(object::Money); }, "put money in the honesty box",
       [] { return game.ObjectHeld[object::Cucumber] == kCarried; }},
  };
  for (const Case& c : cases) {
    NewGame();
    c.set();
    // The printed text is kept only for the failure message.
    std::string printed = TypedIn(c.room, c.typed);
    EXPECT_TRUE(c.done()) << c.typed << " in room " << c.room << ": " << printed;
  }
}

// Words that are another command whole: the magic word said bare, the loo's handle pulled.
TEST_F(OtherWordsTest, SaidAsTheGameSaysThem) {
  // Each phrase is checked against the canonical command it stands for. The phrase is run, the
  // state is copied, the game is reset, then the canonical command is run, and both the transcript
  // and the whole GameState must match. The "Invoice" case shows a different case and the singular
  // form are read the same.
  const struct {
    int room;
    const char* typed;
    const char* same;
  } cases[] = {
      {1, "invoices", "say invoices"},
      {1, "Invoice", "say invoices"},
      {18, "pull the chain", "flush"},
      {18, "pull handle", "flush"},
  };
  for (const auto& c : cases) {
    NewGame();
    const std::string typed = TypedIn(c.room, c.typed);
    // The copy must be taken before the second NewGame replaces the state.
    const GameState after = game;
    NewGame();
    EXPECT_EQ(typed, TypedIn(c.room, c.same)) << c.typed;
    // GameState is compared with its own operator==.
    EXPECT_TRUE(after == game) << c.typed;
  }
}

// SEARCH is a look: about the room, inside a container, or at a thing.
TEST_F(OtherWordsTest, SearchIsALook) {
  // Each search starts from a new game. The room search is checked by the description opening
  // being printed. The object search is checked by ItObject being set and no nothing-recognised
  // line being printed.
  NewGame();
  EXPECT_EQ(TypedIn(17, "search the bin"), Line(msg::LookInBin));
  NewGame();
  TypedIn(1, "search");
  EXPECT_TRUE(Said(msg::DescriptionOpening));  // the room described, as LOOK does
  NewGame();
  Give(object::Carnation);
  TypedIn(1, "search carnation");
  EXPECT_EQ(play.ItObject, object::Carnation);  // described, as EXAMINE does
  EXPECT_FALSE(Said(msg::ExamineNothingRecognised));
}

// MOVE and a direction is still the way to go; MOVE ON asks where.
TEST_F(OtherWordsTest, MoveAndADirectionStillGoes) {
  // "move north" from room 1 reaches ClubStreet; "move on" names no direction and gets the
  // direction question.
  NewGame();
  TypedIn(1, "move north");
  EXPECT_EQ(game.CurrentRoom, room::ClubStreet);
  NewGame();
  EXPECT_EQ(TypedIn(1, "move on"), Line(msg::DirectionNeeded));
}

}  // namespace
}  // namespace kob::testing
