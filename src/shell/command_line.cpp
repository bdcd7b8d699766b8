// Reading the command line: a small table of options, each with its long and short name.
#include "shell/command_line.h"

#include <limits>

namespace kob::shell {
namespace {

// One entry per option; Apply switches on it to decide which field of Options to set.
enum class Option { kHelp, kVersion, kPlain, kNoAutosave, kUnforgiving, kSeed, kTranscript };

// Ties an option to its long name, its one-letter name and whether it takes a value;
// ParseCommandLine uses takesValue to decide whether to look for a value and where.
struct OptionName {
  Option option;
  std::string_view longName;
  char shortName;
  bool takesValue;
};

// Searched in order by FindLong and FindShort, so the first entry with a matching name wins. A new
// option needs an entry here and a case in Apply.
constexpr OptionName kOptionNames[] = {
    {Option::kHelp, "help", 'h', false},
    {Option::kVersion, "version", 'V', false},
    {Option::kPlain, "plain", 'p', false},
    {Option::kNoAutosave, "no-autosave", 'n', false},
    {Option::kUnforgiving, "unforgiving", 'u', false},
    {Option::kSeed, "seed", 's', true},
    {Option::kTranscript, "transcript", 't', true},
};

// Only exact names match, with no abbreviations: "--see" is an unknown option. Null when nothing
// matches.
const OptionName* FindLong(std::string_view name) {
  for (const OptionName& o : kOptionNames)
    if (o.longName == name) return &o;
  return nullptr;
}

// Letters match case-sensitively: 'V' is version, while 'v' is unknown.
const OptionName* FindShort(char name) {
  for (const OptionName& o : kOptionNames)
    if (o.shortName == name) return &o;
  return nullptr;
}

// Built by appending: "'" + std::string(s) trips a false -Wrestrict in g++ 12 at -O3.
std::string Quoted(std::string_view s) {
  std::string quoted = "'";
  quoted += s;
  quoted += '\'';
  return quoted;
}

std::string LongName(const OptionName& name) {
  std::string text = "--";
  text += name.longName;
  return text;
}

// A seed is written in decimal digits only, and fits the generator's 32 bits.
std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  // At most 10 characters, so the 64-bit sum below cannot overflow (9999999999 fits). Leading
  // zeros count towards the 10, so an 11-character "00000000007" is refused.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // "4294967296" passes the length check but is one above the 32-bit maximum, so it is refused
  // here.
  if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

// Stores one option; the error, if its value will not do.
std::string Apply(const OptionName& name, std::string_view value, Options& options) {
  // Returns an empty string on success. A repeated option overwrites the earlier value, and a flag
  // given twice simply stays true.
  switch (name.option) {
    case Option::kHelp:
      options.help = true;
      break;
    case Option::kVersion:
      options.version = true;
      break;
    case Option::kPlain:
      options.plain = true;
      break;
    case Option::kNoAutosave:
      options.noAutosave = true;
      break;
    case Option::kUnforgiving:
      options.unforgiving = true;
      break;
    case Option::kSeed:
      options.seed = ParseSeed(value);
      if (!options.seed)
        return "--seed needs a whole number from 0 to 4294967295, not " + Quoted(value);
      break;
    case Option::kTranscript:
      // Both "--transcript=" and "-t" followed by an empty argument arrive here as an empty value.
      if (value.empty()) return "--transcript needs a file name";
      options.transcript = std::string(value);
      break;
  }
  return {};
}

}  // namespace

// Scans left to right and stops at the first error, which then stands alone in `error`. The
// options read before that error stay set in `options`.
ParsedArguments ParseCommandLine(std::span<const std::string_view> arguments) {
  ParsedArguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
    std::string_view argument = arguments[i];
    // Only the first "--" ends the options; any argument after it, a second "--" included, is
    // unexpected.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    // There are no plain arguments, so a word without a leading dash and a lone "-" are both
    // errors.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      parsed.error = "unexpected argument " + Quoted(argument);
      break;
    }
    const OptionName* name = nullptr;
    std::optional<std::string_view> value;
    // The value starts after the first '='. So "--seed=" carries an empty value, and "--help=x"
    // carries a value that help refuses.
    if (argument.starts_with("--")) {
      std::string_view body = argument.substr(2);
      std::size_t equals = body.find('=');
      if (equals != std::string_view::npos) value = body.substr(equals + 1);
      name = FindLong(body.substr(0, equals));
    } else {
      // Only the letter after the dash names the option; everything after it is the attached
      // value.
      name = FindShort(argument[1]);
      if (argument.size() > 2) value = argument.substr(2);
      // Clearing the name makes "-px" report an unknown option rather than "--plain takes no
      // value".
      if (name != nullptr && !name->takesValue && value) name = nullptr;  // "-px" is no option
    }
    if (name == nullptr) {
      parsed.error = "unknown option " + Quoted(argument);
    } else if (!name->takesValue && value) {
      parsed.error = LongName(*name) + " takes no value";
    } else if (name->takesValue && !value && i + 1 >= arguments.size()) {
      parsed.error = LongName(*name) + " needs a value";
    } else {
      // The next argument is taken whatever it looks like. "-s --help" thus gives a seed error for
      // '--help', and "-t -x" writes the transcript to "-x".
      if (name->takesValue && !value) value = arguments[++i];
      // Options without a value receive the empty string, which their cases in Apply ignore.
      parsed.error = Apply(*name, value.value_or(""), parsed.options);
    }
  }
  return parsed;
}

// `dataDirectory` is spliced into the middle of the Files section as given, with no quoting.
std::string UsageText(std::string_view dataDirectory) {
  std::string text =
      "Usage: molverane-kob [OPTION]...\n"
      "A comic text adventure for an 80x25 text console.\n"
      "\n"
      "  -h, --help             show this help and exit\n"
      "  -V, --version          show the game's version and the build's, and exit\n"
      "  -p, --plain            plain text: no screen control, the game's lines on\n"
      "                         standard output, one command a line from standard\n"
      "                         input (chosen by itself when either is not a\n"
      "                         terminal, or TERM is dumb)\n"
      "  -n, --no-autosave      do not keep the game after every turn; without it,\n"
      "                         a game played at the keyboard is kept in\n"
      "                         kob-autosave.dat (a second game running in the\n"
      "                         same directory in kob-autosave-2.dat), offered\n"
      "                         back at the next start and removed when the game\n"
      "                         ends (never when the input is a pipe or a file)\n"
      "  -u, --unforgiving      never say when the game can no longer be won: no\n"
      "                         warning as it happens, none from SCORE or RESTORE\n"
      "  -s, --seed=N           start the random generator from N (0 to 4294967295)\n"
      "                         instead of the clock: the same commands then play\n"
      "                         the same game\n"
      "  -t, --transcript=FILE  append everything the game prints to FILE, as plain\n"
      "                         text\n"
      "\n"
      "Files:\n"
      "  KOB.000  the game's data; looked for in the current directory, then in\n"
      "           " +
      std::string(dataDirectory) +
      ",\n"
      "           then in share/molverane-kob beside the program's bin/, then next to\n"
      "           the program\n"
      "  KOB.CFG  optional colours, read from the current directory\n"
      "  KOB.DAT  the default save file, written to the current directory\n"
      "  kob-autosave.dat  the game kept after every turn, beside KOB.DAT\n"
      "\n"
      "Environment:\n"
      "  NO_COLOR  when set and not empty, the game is shown without colours\n"
      "  TERM      the terminal; dumb (or none) means plain text\n"
      "\n"
      "Exit status: 0 after the farewell (in plain text also when the input ends),\n"
      "1 when KOB.000 cannot be read, 2 for a wrong command line.\n";
  return text;
}

}  // namespace kob::shell
