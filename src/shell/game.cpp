// The whole program: start-up once, then one game after another.
#include "platform/console.h"
#include "shell/startup.h"

namespace kob::shell {

void RunGame() {
  StartUp();
  StartNewGame();
  // Call point of the turn loop: the turns until the game ends, the end-of-game report and
  // the question whether to play again (back to StartNewGame) or the farewell. Until the
  // loop is wired in here, the game waits for a key after Alan's greeting and ends.
  con::ReadKey();
}

}  // namespace kob::shell
