// The dead ends: every row played into its dead end through the real turn, its line told in
// that turn and not before, and only once; UNDO taking it back; SCORE and RESTORE saying that
// the game can no longer be won; --unforgiving keeping all of it quiet; and the slips that
// look fatal but are not, which must stay silent.
#include "kob/msg/dead_ends.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "kob/names.h"
#include "platform/headless.h"
#include "save/save_fixture.h"
#include "shell/turn_fixture.h"
#include "shell/turn_loop.h"
#include "shell/undo_again.h"
#include "story/dead_end_notices.h"
#include "world/dead_ends.h"
#include "world/puzzles.h"

namespace kob::shell {
namespace {

using world::DeadEnd;

constexpr Byte kWithPlayer = kCarried;

void Carry(int object, Byte held = kWithPlayer) {
  game.ObjectHeld[object] = held;
  game.ObjectRoom[object] = 0;
}
void Place(int object, int room) {
  game.ObjectHeld[object] = kNotHeld;
  game.ObjectRoom[object] = static_cast<Byte>(room);
}
void Stand(int room) {
  game.CurrentRoom = static_cast<Byte>(room);
  game.PreviousRoom = static_cast<Byte>(room);
}

// The tailor's order has come as far as `stage`, and his uniform lies on Temperance Corner.
void HandOverTheUniform(Byte stage) {
  game.TailorStage = stage;
  Place(object::Uniform, room::TemperanceCorner);
}

std::uint64_t Bit(DeadEnd end) {
  return std::uint64_t{1} << (static_cast<int>(end) - 1);
}

class DeadEndTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    ForgetCommands();
    play.Handled = 0;  // the set-up's state takes no time: the first tick is the command's
  }

  // One whole turn with `line` typed at its prompt.
  void Turn(std::string_view line) {
    console.TypeLine(line);
    PlayOneTurn();
  }

  // The turn of `line`, and the world's tick for it up to the next prompt (where the script
  // ends): all the player reads between typing `line` and typing again.
  void TurnAndTick(std::string_view line) {
    Turn(line);
    EXPECT_THROW(PlayOneTurn(), con::ScriptEnded);
  }

  int TimesShown(std::string_view packed) const {
    const std::string flat = Flat(), text = Plain(packed);
    int times = 0;
    for (auto at = flat.find(text); at != std::string::npos; at = flat.find(text, at + 1)) ++times;
    return times;
  }
};

struct Case {
  const char* what;
  DeadEnd end;
  std::function<void()> setUp;
  const char* command;              // the real command that makes it final (its tick included)
  std::vector<DeadEnd> alsoTold{};  // other dead ends that the same step makes
};

// clang-format off
const Case kCases[] = {
  {"INVOICES with no wand", DeadEnd::kShutInTheCell,
   [] { Stand(room::SpondoLane); }, "say invoices"},
  {"INVOICES with the wand but no torch", DeadEnd::kNoLight,
   [] { Stand(room::SpondoLane); Carry(object::Wand); Place(object::Torch, room::SpondoLane); },
   "say invoices"},
  {"the wand sold to Yitshak", DeadEnd::kWandGone,
   [] { Stand(room::WordMarket); Carry(object::Wand); }, "give wand to yitshak"},
  {"the torch sold to Yitshak", DeadEnd::kTorchGone,
   [] { Stand(room::WordMarket); Carry(object::Torch); }, "give torch to yitshak"},
  {"the tape dropped", DeadEnd::kTapeGone,
   [] { Stand(room::TownSquare); Carry(object::Tape); }, "drop tape"},
  {"the milk dropped in the street", DeadEnd::kMilkWasted,
   [] { Stand(room::TownSquare); game.MilkState = 1; Carry(object::Milk); }, "drop milk"},
  {"the milk dropped with everything else", DeadEnd::kMilkWasted,
   [] { Stand(room::ClubLobby); game.MilkState = 1; Carry(object::Milk); Carry(object::Spade); },
   "drop all"},
  {"the milk sold to Yitshak", DeadEnd::kMilkWasted,
   [] { Stand(room::WordMarket); game.MilkState = 1; Carry(object::Milk); },
   "give milk to yitshak"},
  {"sitting on the chair before the bout", DeadEnd::kChairGone,
   [] { Stand(room::DeckchairBeach); Carry(object::Chair); }, "sit on chair"},
  {"in for round four", DeadEnd::kBoutOverrun,
   [] { Stand(room::MolveraneZoo); game.BoxerState = 5; Carry(object::Gloves, kWorn);
        Place(object::Chair, room::SlideHouse); },
   "in"},
  {"the gloves sold to Yitshak", DeadEnd::kGlovesGone,
   [] { Stand(room::WordMarket); game.BoxerState = 1; Carry(object::Gloves); },
   "give gloves to yitshak"},
  {"the earmuffs sold to Yitshak", DeadEnd::kEarmuffsGone,
   [] { Stand(room::WordMarket); game.BoxerState = 7; Carry(object::Gloves, kWorn);
        Carry(object::Earmuffs); },
   "give earmuffs to yitshak"},
  {"the tailor hit", DeadEnd::kTailorGone,
   [] { Stand(room::TailorsShop); HandOverTheUniform(254); }, "hit tailor"},
  {"Mavis brought into the tailor's shop", DeadEnd::kTailorGone,
   [] { Stand(room::TemperanceCorner); game.MavisWandering = 1; game.MavisRoom = 4; },
   "in"},
  {"the postman killed in the tailor's shop", DeadEnd::kTailorGone,
   [] { Stand(room::TailorsShop); HandOverTheUniform(254); game.PostmanStep = 23; },
   "kill postman"},
  {"the boots left on the glacier", DeadEnd::kBootsGone,
   [] { Stand(room::OnTheGlacier); Carry(object::Boots, kWorn); Carry(object::Medicine);
        Place(object::Gristle, room::FootOfGlacier); },
   "drop boots"},
  {"the boots sold to Yitshak", DeadEnd::kBootsGone,
   [] { Stand(room::WordMarket); Carry(object::Boots, kWorn); }, "give boots to yitshak"},
  {"the medicine sold to Yitshak", DeadEnd::kGlacierOutOfReach,
   [] { Stand(room::WordMarket); Carry(object::Medicine); }, "give medicine to yitshak"},
  {"the gristle sold before the nest", DeadEnd::kGlacierOutOfReach,
   [] { Stand(room::WordMarket); Carry(object::Gristle); }, "give gristle to yitshak",
   {DeadEnd::kMoneyGone}},
  {"the nest left with its money", DeadEnd::kMoneyGone,
   [] { Stand(room::OnTheGlacier); Carry(object::Boots, kWorn); Carry(object::Medicine);
        Place(object::Gristle, room::BuzzardsNest); }, "e"},
  {"the walrus and the wolf hit", DeadEnd::kZooEmpty,
   [] { Stand(room::MolveraneZoo); }, "hit walrus"},
  {"the carnation eaten", DeadEnd::kPinkGone,
   [] { Stand(room::TownSquare); Carry(object::Carnation); }, "eat carnation"},
  {"the flag sold to Yitshak", DeadEnd::kRedGone,
   [] { Stand(room::WordMarket); Carry(object::Flag); }, "give flag to yitshak"},
  {"the bluefish eaten", DeadEnd::kBlueGone,
   [] { Stand(room::TownSquare); game.WalrusWolfGone = 1;
        game.PuzzleScore[puzzle::MedicineForGorilla] = 65; Carry(object::Bluefish); },
   "eat bluefish"},
  {"the balloon sold to Yitshak", DeadEnd::kYellowGone,
   [] { Stand(room::WordMarket); Carry(object::Balloon); }, "give balloon to yitshak"},
  {"the cucumber eaten", DeadEnd::kGreenGone,
   [] { Stand(room::TownSquare); game.GorillaRoom = 1; Carry(object::Cucumber); },
   "eat cucumber"},
  {"the lever pulled before the card", DeadEnd::kShutInTheCaves,
   [] { Stand(room::LeverCave); HandOverTheUniform(255); game.OiledFlag = 1;
        Carry(object::Torch); }, "pull lever"},
  {"the bell sold to Yitshak", DeadEnd::kBellGone,
   [] { Stand(room::WordMarket); game.MilkState = 1; game.BoxerState = 1;
        Place(object::Gloves, room::BoxingRing); Carry(object::Bell); },
   "give bell to yitshak"},
  {"the cheese eaten", DeadEnd::kCheeseGone,
   [] { Stand(room::TownSquare); game.MilkState = 4; game.BoxerState = 1;
        Place(object::Gloves, room::BoxingRing); Carry(object::Cheese); }, "eat cheese"},
  {"the spade sold to Yitshak", DeadEnd::kSpadeGone,
   [] { Stand(room::WordMarket); Carry(object::Spade); }, "give spade to yitshak"},
  {"the telegram sold to Yitshak", DeadEnd::kErnieStuck,
   [] { Stand(room::WordMarket); game.PostmanDead = 1; Carry(object::Telegram);
        Place(object::Skates, room::WordMarket); }, "give telegram to yitshak"},
  {"the bomb sold to Yitshak", DeadEnd::kBombGone,
   [] { Stand(room::WordMarket); game.BombDug = 1; Carry(object::Bomb); },
   "give bomb to yitshak"},
  {"the mirror sold to Yitshak", DeadEnd::kMirrorGone,
   [] { Stand(room::WordMarket); game.PuzzleScore[puzzle::BombDownSlide] = 100;
        Carry(object::Mirror); }, "give mirror to yitshak"},
  {"the champers carried out past the statue", DeadEnd::kNoTicket,
   [] { Stand(room::TailorsShop); HandOverTheUniform(255); game.TailorState = 1;
        Carry(object::Champers); }, "out"},
  {"the seed spat out on the thief's rock", DeadEnd::kNoTicket,
   [] { Stand(room::TopOfTheRock); Carry(object::Boots, kWorn); Place(object::Champers, 0);
        game.SeedInMouth = 1; }, "spit"},
  {"the seed planted on the thief's rock", DeadEnd::kNoTicket,
   [] { Stand(room::TopOfTheRock); Carry(object::Boots, kWorn); Place(object::Champers, 0);
        Carry(object::Seed); }, "plant seed"},
  {"the ticket given before the pig", DeadEnd::kThiefLeftTooSoon,
   [] { Stand(room::Promenade); game.ThiefState = 3; Carry(object::Ticket); },
   "give ticket to thief"},
  {"the pig sold to Yitshak", DeadEnd::kCarrotLost,
   [] { Stand(room::WordMarket); Carry(object::Pig); }, "give pig to yitshak"},
  {"the carrot sold to Yitshak", DeadEnd::kCarrotLost,
   [] { Stand(room::WordMarket); game.ThiefState = 1; Place(object::Pig, 0);
        Carry(object::Carrot); }, "give carrot to yitshak"},
  {"the night sight run out on the shore", DeadEnd::kCarrotTooSoon,
   [] { Stand(room::LakeShore); Carry(object::Torch); game.ThiefState = 1; Place(object::Pig, 0);
        game.PuzzleScore[puzzle::EatCarrot] = 75; game.CarrotEaten = 14; }, "look"},
  {"the aqualung sold to Yitshak", DeadEnd::kAqualungGone,
   [] { Stand(room::WordMarket); HandOverTheUniform(253); game.TailorState = 255;
        Carry(object::Aqualung); }, "give aqualung to yitshak"},
  {"the needle sold to Yitshak", DeadEnd::kNeedleGone,
   [] { Stand(room::WordMarket); Carry(object::Needle); }, "give needle to yitshak"},
  {"the balloon burst in the square", DeadEnd::kBalloonBurstElsewhere,
   [] { Stand(room::TownSquare); Carry(object::Balloon); Carry(object::Needle); },
   "pop balloon"},
};
// clang-format on

TEST_F(DeadEndTest, EachDeadEndIsToldInTheTurnItIsMadeAndOnlyThen) {
  std::uint64_t rowsPlayed = 0;
  for (const Case& c : kCases) {
    SetUp();
    c.setUp();
    Turn("inventory");  // a turn before: nothing lost yet, nothing said
    EXPECT_FALSE(world::GameIsLost()) << c.what;
    EXPECT_EQ(TimesShown(world::NoticeOf(c.end)), 0) << c.what;
    console.ClearTranscript();
    TurnAndTick(c.command);
    std::uint64_t told = Bit(c.end);
    for (DeadEnd also : c.alsoTold) told |= Bit(also);
    EXPECT_TRUE(world::Holds(c.end)) << c.what;
    EXPECT_EQ(TimesShown(world::NoticeOf(c.end)), 1) << c.what << ":\n" << Flat();
    EXPECT_EQ(play.DeadEndsTold, told) << c.what;
    EXPECT_FALSE(play.GameOver) << c.what;
    console.ClearTranscript();
    story::TellNewDeadEnds();  // the next turn: nothing more to tell
    EXPECT_EQ(console.Transcript(), "") << c.what;
    rowsPlayed |= Bit(c.end);
  }
  EXPECT_EQ(rowsPlayed, (std::uint64_t{1} << world::kDeadEndCount) - 1) << "a case for every row";
}

// Slips that look fatal and are not: the thief keeps a gift only until he leaves for good, the
// caves can be reached without the zoo's slide, Grog or the guard opens the hatch without the
// crowbar, and a torch left on the lake shore waits there.
TEST_F(DeadEndTest, SlipsThatCanBeMendedSayNothing) {
  const struct {
    const char* what;
    std::function<void()> setUp;
    const char* command;
  } cases[] = {
      // clang-format off
    {"the milk given to the thief",
     [] { Stand(room::Rocks); game.ThiefState = 3; game.MilkState = 1; Carry(object::Milk); },
     "give milk to thief"},
    {"the slide broken on its third ride",
     [] { Stand(room::SlideHouse); game.SlideCount = 2; Carry(object::Torch); }, "d"},
    {"the crowbar sold to Yitshak",
     [] { Stand(room::WordMarket); Carry(object::Crowbar); }, "give crowbar to yitshak"},
    {"the torch left on the shore by a swim",
     [] { Stand(room::LakeShore); HandOverTheUniform(253); game.TailorState = 255;
          Carry(object::Torch); Carry(object::Aqualung, kWorn); }, "swim"},
    {"the champers drunk in the tailor's shop",
     [] { Stand(room::TailorsShop); HandOverTheUniform(255); game.TailorState = 1;
          Carry(object::Champers); }, "drink champers"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SetUp();
    c.setUp();
    TurnAndTick(c.command);
    EXPECT_FALSE(world::GameIsLost()) << c.what;
    EXPECT_EQ(play.DeadEndsTold, 0u) << c.what;
  }
}

TEST_F(DeadEndTest, UndoTakesTheDeadEndBackAndScoreNoLongerSaysSo) {
  Stand(room::DeckchairBeach);
  Carry(object::Chair);
  Turn("sit on chair");
  EXPECT_EQ(TimesShown(msg::DeadEndChairGone), 1);
  console.ClearTranscript();
  Turn("score");
  EXPECT_EQ(TimesShown(msg::ScoreGameLost), 1);
  console.ClearTranscript();
  console.TypeLine("undo").TypeLine("undo").TypeLine("score");
  PlayOneTurn();  // the tick for SCORE, then two UNDOs at the prompt, then SCORE
  EXPECT_FALSE(world::Holds(DeadEnd::kChairGone));
  EXPECT_EQ(game.ObjectHeld[object::Chair], kCarried);
  EXPECT_EQ(play.DeadEndsTold, 0u);
  EXPECT_EQ(TimesShown(msg::ScoreGameLost), 0) << Flat();
  // Sitting down again is told again: the telling went back with the dead end.
  console.ClearTranscript();
  Turn("sit on chair");
  EXPECT_EQ(TimesShown(msg::DeadEndChairGone), 1);
}

TEST_F(DeadEndTest, UnforgivingSaysNothingAnywhere) {
  run.TellDeadEnds = false;
  Stand(room::DeckchairBeach);
  Carry(object::Chair);
  Turn("sit on chair");
  Turn("score");
  EXPECT_TRUE(world::GameIsLost());
  EXPECT_EQ(TimesShown(msg::DeadEndChairGone), 0);
  EXPECT_EQ(TimesShown(msg::ScoreGameLost), 0);
  EXPECT_EQ(play.DeadEndsTold, 0u);
}

}  // namespace
}  // namespace kob::shell

namespace kob::testing {
namespace {

using DeadEndRestoreTest = SaveTest;

// A game saved after it was lost says so when it comes back, and its dead ends count as told;
// a game that can still be won comes back without a word.
TEST_F(DeadEndRestoreTest, RestoringALostGameSaysSoOnce) {
  Save("winnable");
  game.ObjectRoom[object::Chair] = 0;  // sat on before the bout
  Save("lost");
  game.ObjectRoom[object::Chair] = room::DeckchairBeach;
  Restore("lost");
  EXPECT_EQ(TimesShown(msg::RestoredGameLost), 1);
  EXPECT_TRUE(world::Holds(world::DeadEnd::kChairGone));
  EXPECT_NE(play.DeadEndsTold, 0u) << "nothing is told again at the end of the turn";
  Restore("winnable");
  EXPECT_FALSE(Said(msg::RestoredGameLost));
  EXPECT_EQ(play.DeadEndsTold, 0u);
}

}  // namespace
}  // namespace kob::testing
