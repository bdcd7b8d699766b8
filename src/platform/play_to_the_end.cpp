// Running the game to its end: an exit request gives its code, any other exception a fault.
#include "platform/play_to_the_end.h"

#include <exception>

#include "platform/system.h"

namespace kob::con {

GameEnd PlayToTheEnd(void (*game)()) {
  GameEnd end;
  try {
    game();
  } catch (const sys::ExitRequest& request) {
    end.code = request.code;
  } catch (const std::exception& error) {
    end.code = kFaultExitCode;
    end.fault = error.what();
  }
  return end;
}

}  // namespace kob::con
