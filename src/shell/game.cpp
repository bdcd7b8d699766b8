// The whole program: start-up once, then one game after another.
#include "platform/frontend.h"
#include "platform/system.h"
#include "shell/game_end.h"
#include "shell/startup.h"
#include "shell/turn_loop.h"
#include "text/printer.h"

namespace kob::shell {

void RunGame() {
  try {
    StartUp();
  } catch (const con::InputEnded&) {
    sys::Exit(0);  // gone before the first game: there is nothing to report
  }
  try {
    for (;;) {
      const bool carriedOn = StartNewGame();
      if (!PlayGame(carriedOn)) break;
    }
  } catch (const con::InputEnded&) {
    // The input ended at the question whether to play again: the answer is no.
    text::EmptyLine();
  }
  EndOfProgram();
}

}  // namespace kob::shell
