// The program in the browser: runs the game on the web front end.
#include "core/state.h"
#include "platform/web/wasm/run.h"
#include "shell/startup.h"

int main() {
  kob::run.Autosave = true;  // a closed tab or a reload is offered the game back
  return kob::con::RunInBrowser(kob::shell::RunGame);
}
