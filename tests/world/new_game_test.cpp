// A new game: the map as it stands at the start, the objects, and the per-game variables.
#include "world/new_game.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>

#include "core/state.h"
#include "kob/msg/startup.h"
#include "world/map.h"

namespace kob {
namespace {

// The whole new-game sequence of the world: the tables, then the variables after the intro.
void StartWorld() {
  world::NewGameWorld();
  world::ResetGameVariables();
}

struct ExitCase {
  const char* direction;
  RoomTable GameState::*table;
  std::map<int, int> exits;  // room -> room reached; every room not listed has no exit
};

// The five variable exit tables at a new game, every exit that exists.
const ExitCase kExitCases[] = {
    {"north",
     &GameState::ExitNorth,
     {{1, 2},
      {3, 14},
      {4, 1},
      {5, 9},
      {11, 5},
      {12, 3},
      {14, 16},
      {16, 20},
      {23, 22},
      {24, 23},
      {25, 24},
      {26, 25},
      {27, 26},
      {28, 27},
      {37, 38},
      {42, 43},
      {44, 45}}},
    {"south",
     &GameState::ExitSouth,
     {{1, 4},
      {2, 1},
      {3, 12},
      {5, 11},
      {9, 5},
      {14, 3},
      {16, 14},
      {20, 16},
      {22, 23},
      {23, 24},
      {26, 50},
      {35, 34},
      {37, 36},
      {38, 37},
      {43, 42},
      {45, 44}}},
    {"east",
     &GameState::ExitEast,
     {{1, 3}, {2, 14}, {4, 12}, {5, 1}, {9, 2}, {11, 4}, {20, 22}, {21, 20}, {47, 44}}},
    {"up", &GameState::ExitUp, {{30, 28}, {33, 34}, {36, 35}, {43, 44}, {47, 46}, {48, 23}}},
    {"down",
     &GameState::ExitDown,
     {{19, 23}, {33, 32}, {34, 33}, {35, 36}, {41, 42}, {44, 43}, {46, 47}, {50, 22}}},
};

// Where the objects lie at a new game; every object not listed is in no room.
const std::map<int, int> kStartRooms = {
    {1, 1},  {2, 22},  {4, 20},  {11, 46}, {12, 45}, {14, 15}, {17, 10}, {18, 26},
    {23, 6}, {24, 7},  {26, 47}, {28, 13}, {31, 23}, {33, 42}, {34, 49}, {36, 17},
    {37, 8}, {39, 52}, {40, 21}, {41, 12}, {42, 14}, {45, 2},
};

void ExpectMapAtNewGame() {
  for (const ExitCase& c : kExitCases) {
    for (int room = 1; room <= kRoomCount; ++room) {
      auto it = c.exits.find(room);
      EXPECT_EQ((game.*c.table)[room], it == c.exits.end() ? 0 : it->second)
          << c.direction << " from room " << room;
    }
  }
}

void ExpectObjectsAtNewGame() {
  for (int i = 1; i <= kObjectCount; ++i) {
    auto it = kStartRooms.find(i);
    EXPECT_EQ(game.ObjectRoom[i], it == kStartRooms.end() ? 0 : it->second) << "object " << i;
    EXPECT_EQ(game.ObjectHeld[i], kNotHeld) << "object " << i;
  }
}

// Spoils everything a game can change, so that a new game has to put it all back.
void PlayHavoc() {
  for (RoomTable GameState::*t : {&GameState::ExitNorth, &GameState::ExitSouth,
                                  &GameState::ExitEast, &GameState::ExitUp, &GameState::ExitDown})
    (game.*t).Fill(7);
  game.PostmanRoute.Fill(3);
  game.ObjectRoom.Fill(33);
  game.ObjectHeld.Fill(kWorn);
  game.PuzzleScore.Fill(100);
  game.SafeText = "blown to bits";
  game.BalloonText = "in shreds";
  game.BallBurst = game.CarrotEaten = game.MilkState = game.DayClock = 9;
  game.GorillaStep = 67;
  game.GuardStep = 58;
  game.GuardRoom = 48;
  game.RainState = 255;
  game.PreviousRoom = 12;
  game.MavisRoom = 29;
  game.PostmanStep = 31;
  game.AlanState = 3;
  game.PostmanName = "Bodkin";
  game.DoorWord = "famoku";
  game.TrollGone = 1;
  play.Handled = 0;
  play.GameOver = true;
  play.ItObject = 255;
  play.VerbKey = "WAIT";
  play.ThiefTimer = 5;
  play.QuestionPending = true;
  play.LastCharacterWord = "GROG";
}

class NewGame : public ::testing::Test {
 protected:
  void SetUp() override {
    game = GameState{};
    play = PlayState{};
  }
};

TEST_F(NewGame, SetsTheMapAndTheObjects) {
  StartWorld();
  ExpectMapAtNewGame();
  ExpectObjectsAtNewGame();
}

TEST_F(NewGame, PutsEverythingBackAfterAGame) {
  StartWorld();
  PlayHavoc();
  StartWorld();
  ExpectMapAtNewGame();
  ExpectObjectsAtNewGame();
  EXPECT_EQ(game.PostmanRoute, PostmanRouteStart);
  for (int slot = 1; slot <= 40; ++slot) EXPECT_EQ(game.PuzzleScore[slot], 0) << slot;
  EXPECT_EQ(game.SafeText.View(), msg::SafeClosedText);
  EXPECT_EQ(game.BalloonText.View(), msg::BalloonIntactText);
}

TEST_F(NewGame, ResetsThePerGameVariablesButKeepsTheTrollGone) {
  StartWorld();
  PlayHavoc();
  StartWorld();
  EXPECT_EQ(game.TrollGone, 1);
  EXPECT_EQ(game.CurrentRoom, 42);
  EXPECT_EQ(game.MavisRoom, 11);
  EXPECT_EQ(game.PreviousRoom, 255);
  EXPECT_EQ(game.PostmanStep, 1);
  EXPECT_EQ(game.AlanState, 1);
  EXPECT_EQ(game.PostmanName, " ");
  EXPECT_EQ(game.DoorWord, "00");
  EXPECT_EQ(play.Handled, 1);
  EXPECT_EQ(play.LastCharacterWord, "ALAN");
  for (Byte value :
       {game.BallBurst, game.CarrotEaten, game.MilkState, game.DayClock, game.GorillaStep,
        game.GuardStep, game.GuardRoom, game.RainState, play.ItObject, play.ThiefTimer})
    EXPECT_EQ(value, 0);
  EXPECT_FALSE(play.GameOver);
  EXPECT_FALSE(play.QuestionPending);
  EXPECT_TRUE(play.VerbKey.empty());

  game.TrollGone = 0;
  StartWorld();
  EXPECT_EQ(game.TrollGone, 0);
}

TEST_F(NewGame, ShowsTheIntroUntilTheVariablesAreSet) {
  game.CurrentRoom = 12;
  world::NewGameWorld();
  EXPECT_EQ(game.CurrentRoom, kIntroRoom);
  EXPECT_EQ(game.AlanState, 1);
}

TEST_F(NewGame, ShutsThePuzzleDoorsASecondTime) {
  StartWorld();
  for (const ChangingExit& e : ChangingExits) (game.*e.table)[e.room] = 44;
  world::ResetGameVariables();
  // The 13 doors in the order the save file holds them: the first three stay as they were,
  // the forcefield leads out to the thief's rock, all others are shut.
  const Byte expected[] = {44, 44, 44, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < ChangingExits.size(); ++i)
    EXPECT_EQ((game.*ChangingExits[i].table)[ChangingExits[i].room], expected[i]) << i;
}

TEST_F(NewGame, ChangingExitsStartAsTheMapSays) {
  StartWorld();
  const Byte atNewGame[] = {23, 23, 22, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < ChangingExits.size(); ++i)
    EXPECT_EQ((game.*ChangingExits[i].table)[ChangingExits[i].room], atNewGame[i]) << i;
}

}  // namespace
}  // namespace kob
