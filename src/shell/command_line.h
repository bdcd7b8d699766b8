// The program's command line: the options, their checks, and the usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kob::shell {

struct Options {
  bool help = false;
  bool version = false;
  bool plain = false;
  bool noAutosave = false;  // the game is not kept after every turn
  // No word when the game can no longer be won: the game as unforgiving as it was made.
  bool unforgiving = false;
  std::optional<std::uint32_t> seed;      // the random generator's start instead of the clock
  std::optional<std::string> transcript;  // the file that receives a copy of the text
};

// The options, or the one line that says what is wrong with them (`error` not empty).
struct ParsedArguments {
  Options options;
  std::string error;
};

// Reads the arguments after the program's name. Long options take their value as
// "--seed 7" or "--seed=7", short ones as "-s 7" or "-s7"; "--" ends the options. There
// are no other arguments.
ParsedArguments ParseCommandLine(std::span<const std::string_view> arguments);

// The --help text: options, files, environment and exit status. `dataDirectory` is where an
// installed game keeps KOB.000.
std::string UsageText(std::string_view dataDirectory);

// The hint that follows a wrong command line on standard error.
inline constexpr std::string_view kUsageHint = "Try 'molverane-kob --help' for more information.";

}  // namespace kob::shell
