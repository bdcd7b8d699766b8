// Running the game to its end under whichever front end is installed: the exit code it asked
// for, or the fault that stopped it. Every program (terminal, plain text, web page) ends so.
#pragma once

#include <string>

namespace kob::con {

// The exit code of a game that stopped on a fault of its own.
inline constexpr int kFaultExitCode = 70;

struct GameEnd {
  int code = 0;
  std::string fault;  // empty unless the game stopped on a fault
};

// Runs `game` until it asks to exit (sys::ExitRequest) or throws.
GameEnd PlayToTheEnd(void (*game)());

}  // namespace kob::con
