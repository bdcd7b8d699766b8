// The single instances of the program's state.
#include "core/state.h"

namespace kob {

GameState game;
PlayState play;
RunState run;
LoadedTables loaded;

std::string_view RoomLine(int room, int line) {
  if (room == 32 && line == 3) return game.SafeText;
  return loaded.RoomText[room][line];
}

std::string_view ObjectText(int object) {
  if (object == 4) return game.BalloonText;
  return loaded.ObjectDescription[object];
}

}  // namespace kob
