// The program from its command line: the options, then the game on the front end they choose.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace kob::shell {

// How the game can be shown: each runs a game and returns the program's exit code.
struct Presentations {
  int (*fullScreen)(void (*game)());
  int (*plainText)(void (*game)());
  bool inputIsTerminal;
  bool outputIsTerminal;
  const char* term;  // the TERM variable, or nullptr
};

// Reads the options (the arguments after the program's name) and runs `game` accordingly.
// --help and --version print to `out`; a wrong command line or a transcript file that cannot
// be opened is one line and the usage hint on `err` and exit code 2. None of these touch the
// terminal.
int RunProgram(std::span<const std::string_view> arguments, const Presentations& presentations,
               void (*game)(), std::FILE* out, std::FILE* err);

// The --version text: the game's version and the build's.
std::string VersionText();

}  // namespace kob::shell
