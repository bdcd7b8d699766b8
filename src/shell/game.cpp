// The whole program: start-up once, then one game after another.
#include "shell/game_end.h"
#include "shell/startup.h"
#include "shell/turn_loop.h"

namespace kob::shell {

void RunGame() {
  StartUp();
  do {
    StartNewGame();
  } while (PlayGame());
  EndOfProgram();
}

}  // namespace kob::shell
