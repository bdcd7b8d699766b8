// The program's start: options, the transcript, the seed, and the choice of front end.
#include "shell/program.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "core/state.h"
#include "platform/data_places.h"
#include "platform/plain/run_plain.h"
#include "platform/plain/transcript.h"
#include "platform/system.h"
#include "shell/command_line.h"
#include "text/session_clock.h"

#ifndef KOB_BUILD_DESCRIPTION
#define KOB_BUILD_DESCRIPTION "unknown build"
#endif

namespace kob::shell {
namespace {

constexpr int kWrongCommandLine = 2;

int Refuse(std::FILE* err, const std::string& problem) {
  std::fprintf(err, "molverane-kob: %s\n%s\n", problem.c_str(), std::string(kUsageHint).c_str());
  return kWrongCommandLine;
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string VersionText() {
  std::string text = "Molverane Kob ";
  text += text::kVersion;
  text += "\nBuild: " KOB_BUILD_DESCRIPTION "\n";
  return text;
}

int RunProgram(std::span<const std::string_view> arguments, const Presentations& presentations,
               void (*game)(), std::FILE* out, std::FILE* err) {
  ParsedArguments parsed = ParseCommandLine(arguments);
  if (!parsed.error.empty()) return Refuse(err, parsed.error);
  const Options& options = parsed.options;
  if (options.help) {
    std::fputs(UsageText(sys::InstalledDataDirectory()).c_str(), out);
    return 0;
  }
  if (options.version) {
    std::fputs(VersionText().c_str(), out);
    return 0;
  }
  std::unique_ptr<std::FILE, CloseFile> transcriptFile;
  if (options.transcript) {
    transcriptFile.reset(std::fopen(options.transcript->c_str(), "a"));
    if (!transcriptFile) {
      return Refuse(err, "cannot open the transcript file '" + *options.transcript +
                             "': " + std::strerror(errno));
    }
  }
  std::optional<con::Transcript> transcript;
  if (transcriptFile) transcript.emplace(transcriptFile.get());
  sys::FixStartSeed(options.seed);
  // The autosave is for a person at the keyboard. A pipe or a file of commands (a script, a
  // test, a replay with --seed) plays the same way every time and never meets the offer.
  run.Autosave = presentations.inputIsTerminal && !options.noAutosave;
  run.TellDeadEnds = !options.unforgiving;
  bool plain =
      options.plain || con::NeedsPlainText(presentations.inputIsTerminal,
                                           presentations.outputIsTerminal, presentations.term);
  return plain ? presentations.plainText(game) : presentations.fullScreen(game);
}

}  // namespace kob::shell
