// The program: runs the game on the terminal front end.
#include "platform/terminal/terminal.h"
#include "shell/startup.h"

int main() {
  return kob::con::RunOnTerminal(kob::shell::RunGame);
}
