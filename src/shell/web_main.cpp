// The program in the browser: runs the game on the web front end.
#include "platform/web/wasm/run.h"
#include "shell/startup.h"

int main() {
  return kob::con::RunInBrowser(kob::shell::RunGame);
}
