// The game in a web page: sets up the files and the front end, runs the game, and tells the
// page how it ended.
#include "platform/web/wasm/run.h"

#include <emscripten.h>

#include <string>

#include "platform/play_to_the_end.h"
#include "platform/system.h"
#include "platform/web/wasm/browser_files.h"
#include "platform/web/wasm/web_front_end.h"

namespace kob::con {
namespace {

EM_JS(void, TellPageEnded, (int code, const char* fault),
      { KobPage.ended(code, UTF8ToString(fault)); });

}  // namespace

int RunInBrowser(void (*game)()) {
  sys::SetUpBrowserFiles();
  GameEnd end;
  {
    WebFrontEnd frontEnd;
    Install(&frontEnd);
    end = PlayToTheEnd(game);
    // The last screen stays in the page: the farewell, or the data-file error.
    frontEnd.Present(ActiveScreen());
    Install(nullptr);
  }
  TellPageEnded(end.code, end.fault.c_str());
  return end.code;
}

}  // namespace kob::con
