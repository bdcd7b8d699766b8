// The command line: good ones give their options, bad ones one clear line.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kob::shell {
namespace {

// Every option set on a command line, in the order of Options; nullopt: not given.
struct Good {
  // The arguments exactly as handed to ParseCommandLine.
  std::vector<std::string_view> arguments;
  bool help, version, plain;
  std::optional<std::uint32_t> seed;
  std::optional<std::string> transcript;
};

TEST(ParseCommandLine, GoodCommandLinesGiveTheirOptions) {
  const std::nullopt_t none = std::nullopt;
  // A long option takes its value after '=' or as the next argument, and a short one takes it
  // glued on ("-s12") or as the next argument. Leading zeros are allowed, the seed goes up to
  // 4294967295, and a later --seed replaces an earlier one. A lone "--" after the options is
  // accepted and adds nothing.
  const Good cases[] = {
      {{}, false, false, false, none, none},
      {{"--help"}, true, false, false, none, none},
      {{"-h"}, true, false, false, none, none},
      {{"--version"}, false, true, false, none, none},
      {{"-V"}, false, true, false, none, none},
      {{"--plain"}, false, false, true, none, none},
      {{"-p"}, false, false, true, none, none},
      {{"--seed", "7"}, false, false, false, 7, none},
      {{"--seed=0"}, false, false, false, 0, none},
      {{"-s", "4294967295"}, false, false, false, 4294967295u, none},
      {{"-s12"}, false, false, false, 12, none},
      {{"--seed", "0042"}, false, false, false, 42, none},
      {{"--transcript", "out.txt"}, false, false, false, none, "out.txt"},
      {{"--transcript=a b.txt"}, false, false, false, none, "a b.txt"},
      {{"-t", "-"}, false, false, false, none, "-"},  // a value may look like an option
      {{"--seed", "1", "--seed", "2"}, false, false, false, 2, none},  // the last one counts
      {{"--plain", "--seed=9", "--transcript", "t"}, false, false, true, 9, "t"},
      {{"--plain", "--"}, false, false, true, none, none},
  };
  for (const Good& c : cases) {
    ParsedArguments parsed = ParseCommandLine(c.arguments);
    std::string line;
    // The arguments joined with blanks serve only to label a failing case.
    for (std::string_view a : c.arguments) line += std::string(a) + " ";
    // An empty error string means the command line was accepted.
    EXPECT_EQ(parsed.error, "") << line;
    EXPECT_EQ(parsed.options.help, c.help) << line;
    EXPECT_EQ(parsed.options.version, c.version) << line;
    EXPECT_EQ(parsed.options.plain, c.plain) << line;
    EXPECT_EQ(parsed.options.seed, c.seed) << line;
    EXPECT_EQ(parsed.options.transcript, c.transcript) << line;
  }
}

// The exact one-line message expected for each bad command line.
struct Bad {
  std::vector<std::string_view> arguments;
  std::string_view error;
};

TEST(ParseCommandLine, BadCommandLinesSayWhatIsWrong) {
  // Options must be spelled in full, and short options cannot be bundled ("-px"). "-", or anything
  // after "--", counts as an unexpected argument rather than an option. Seeds with a sign, an
  // empty value, or more than 4294967295 (even 20 digits) are refused with the value quoted. Only
  // the first fault is reported, so '--bogus' is named before the missing seed value that follows
  // it.
  const Bad cases[] = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--pla"}, "unknown option '--pla'"},  // no abbreviations
      {{"-px"}, "unknown option '-px'"},
      {{"-"}, "unexpected argument '-'"},
      {{"KOB.DAT"}, "unexpected argument 'KOB.DAT'"},
      {{"--", "--plain"}, "unexpected argument '--plain'"},
      {{"--seed"}, "--seed needs a value"},
      {{"-s"}, "--seed needs a value"},
      {{"--transcript"}, "--transcript needs a value"},
      {{"--transcript="}, "--transcript needs a file name"},
      {{"--plain=yes"}, "--plain takes no value"},
      {{"--help=1"}, "--help takes no value"},
      {{"--seed", "abc"}, "--seed needs a whole number from 0 to 4294967295, not 'abc'"},
      {{"--seed=12x"}, "--seed needs a whole number from 0 to 4294967295, not '12x'"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
      {{"--seed", "+5"}, "--seed needs a whole number from 0 to 4294967295, not '+5'"},
      {{"--seed="}, "--seed needs a whole number from 0 to 4294967295, not ''"},
      {{"--seed", "4294967296"},
       "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
      {{"--seed", "99999999999999999999"},
       "--seed needs a whole number from 0 to 4294967295, not '99999999999999999999'"},
      {{"--plain", "--bogus", "--seed"}, "unknown option '--bogus'"},  // the first fault
  };
  for (const Bad& c : cases) {
    std::string line;
    for (std::string_view a : c.arguments) line += std::string(a) + " ";
    // Only the error text is checked for bad lines; the options are not.
    EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << line;
  }
}

TEST(UsageText, NamesEveryOptionTheFilesAndTheDataDirectory) {
  // The data directory passed in must itself appear in the usage text.
  std::string usage = UsageText("/opt/kob/share/molverane-kob");
  for (std::string_view expected :
       {"--help", "--version", "--plain", "--no-autosave", "--unforgiving", "--seed=N",
        "--transcript=FILE", "KOB.000", "KOB.CFG", "kob-autosave.dat", "KOB.DAT",
        "/opt/kob/share/molverane-kob", "NO_COLOR", "Exit status"}) {
    EXPECT_NE(usage.find(expected), std::string::npos) << expected;
  }
  // Walks each newline-ended line; any text after the last newline is not measured.
  for (std::size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos;
       start = end + 1) {
    // end - start is the line's length without its newline, and each line must fit in 80 columns.
    EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
  }
}

}  // namespace
}  // namespace kob::shell
