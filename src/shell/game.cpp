// The whole program: start-up once, then one game after another.
#include "platform/console.h"
#include "shell/startup.h"

namespace kob::shell {

void RunGame() {
  StartUp();
  StartNewGame();
  // The turn loop takes over from here; until it is wired in, the game waits for a key.
  con::ReadKey();
}

}  // namespace kob::shell
