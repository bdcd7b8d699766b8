// A new game: the world tables of NewGameWorld and the per-game variables after the intro.
#include "world/new_game.h"

#include <string>

#include "core/state.h"
#include "kob/msg/startup.h"
#include "kob/world_text.h"
#include "world/map.h"

namespace kob::world {
namespace {

// Every object back in its start room, not with the player, its name rebuilt from its
// adjective and noun (cut to the 19 characters that lists have room for).
void ResetObjects() {
  for (int i = 1; i <= kObjectCount; ++i) {
    game.ObjectHeld[i] = kNotHeld;
    play.ObjectName[i] =
        std::string(worldtext::ObjectAdjective[i]) + std::string(worldtext::ObjectNoun[i]);
    game.ObjectRoom[i] = ObjectStartRoom[i];
  }
}

// North, south, east, up and down as the map has them at a new game.
void SetVariableExits() {
  for (const MapRow& row : MapAtNewGame) {
    game.ExitNorth[row.room] = row.north;
    game.ExitSouth[row.room] = row.south;
    game.ExitEast[row.room] = row.east;
    game.ExitUp[row.room] = row.up;
    game.ExitDown[row.room] = row.down;
  }
}

// The doors that puzzles open start shut; only the forcefield's south exit leads anywhere
// before it is fused: through the rock to the thief's rock in the sea (room 50).
void ShutPuzzleDoors() {
  game.ExitSouth[24] = 0;
  game.ExitSouth[25] = 0;
  game.ExitSouth[27] = 0;
  game.ExitNorth[34] = 0;
  game.ExitNorth[36] = 0;
  game.ExitEast[30] = 0;
  game.ExitUp[32] = 0;
  game.ExitDown[23] = 0;
  game.ExitDown[28] = 0;
}

}  // namespace

void NewGameWorld() {
  for (RoomTable GameState::*exits :
       {&GameState::ExitNorth, &GameState::ExitSouth, &GameState::ExitEast, &GameState::ExitUp,
        &GameState::ExitDown})
    (game.*exits).Fill(0);
  game.PostmanRoute = PostmanRouteStart;
  ResetObjects();
  static_assert(msg::BalloonIntactText.size() <= decltype(game.BalloonText)::kCapacity,
                "the balloon's text fits");
  game.BalloonText = msg::BalloonIntactText;
  game.PuzzleScore.Fill(0);
  game.CurrentRoom = kIntroRoom;
  game.AlanState = 1;
  static_assert(msg::SafeClosedText.size() <= decltype(game.SafeText)::kCapacity,
                "the safe's text fits");
  game.SafeText = msg::SafeClosedText;
  SetVariableExits();
}

void ResetGameVariables() {
  // Fresh structs give every variable its new-game value (0, false or empty where nothing
  // else is said); then what NewGameWorld built for this game is put back.
  GameState fresh;
  fresh.TrollGone = game.TrollGone;
  fresh.ExitNorth = game.ExitNorth;
  fresh.ExitSouth = game.ExitSouth;
  fresh.ExitEast = game.ExitEast;
  fresh.ExitUp = game.ExitUp;
  fresh.ExitDown = game.ExitDown;
  fresh.PostmanRoute = game.PostmanRoute;
  fresh.ObjectRoom = game.ObjectRoom;
  fresh.ObjectHeld = game.ObjectHeld;
  fresh.PuzzleScore = game.PuzzleScore;
  fresh.SafeText = game.SafeText;
  fresh.BalloonText = game.BalloonText;
  game = fresh;
  PlayState freshPlay;
  freshPlay.ObjectName = play.ObjectName;
  play = freshPlay;

  // The values that are not 0, false or empty.
  game.CurrentRoom = 42;
  game.ExitSouth[26] = 50;
  game.MavisRoom = 11;
  game.PreviousRoom = kNoRoomYet;
  game.PostmanStep = 1;
  play.Handled = 1;  // so that the characters act before the first prompt
  game.DoorWord = "00";
  play.LastCharacterWord = "ALAN";
  game.PostmanName = " ";
  ShutPuzzleDoors();
}

}  // namespace kob::world
