// The game in a web page: sets up the files and the front end, runs the game, and tells the
// page how it ended.
#include "platform/web/wasm/run.h"

#include <emscripten.h>

#include <exception>
#include <string>

#include "platform/system.h"
#include "platform/web/wasm/browser_files.h"
#include "platform/web/wasm/web_front_end.h"

namespace kob::con {
namespace {

// The exit code of a game that stopped on a fault of its own.
constexpr int kFaultExitCode = 70;

EM_JS(void, TellPageEnded, (int code, const char* fault),
      { KobPage.ended(code, UTF8ToString(fault)); });

}  // namespace

int RunInBrowser(void (*game)()) {
  sys::SetUpBrowserFiles();
  int code = 0;
  std::string fault;
  {
    WebFrontEnd frontEnd;
    Install(&frontEnd);
    try {
      game();
    } catch (const sys::ExitRequest& request) {
      code = request.code;
    } catch (const std::exception& error) {
      code = kFaultExitCode;
      fault = error.what();
    }
    // The last screen stays in the page: the farewell, or the data-file error.
    frontEnd.Present(ActiveScreen());
    Install(nullptr);
  }
  TellPageEnded(code, fault.c_str());
  return code;
}

}  // namespace kob::con
