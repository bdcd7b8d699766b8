// Running the game as plain text on standard input and output.
#include "platform/plain/run_plain.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "platform/plain/plain_front_end.h"
#include "platform/system.h"

namespace kob::con {
namespace {

// The exit code of a game that stopped on a fault of its own.
constexpr int kFaultExitCode = 70;

}  // namespace

bool NeedsPlainText(bool inputIsTerminal, bool outputIsTerminal, const char* term) {
  if (!inputIsTerminal || !outputIsTerminal) return true;
  return term == nullptr || *term == '\0' || std::string_view(term) == "dumb";
}

int RunPlain(void (*game)()) {
  // A line read from a terminal is echoed by the terminal itself; from a file or a pipe, the
  // front end shows it, so that the output reads like the session it was.
  PlainFrontEnd frontEnd(stdin, stdout, isatty(STDIN_FILENO) == 0);
  int code = 0;
  std::string fault;
  try {
    game();
  } catch (const sys::ExitRequest& request) {
    code = request.code;
  } catch (const std::exception& error) {
    code = kFaultExitCode;
    fault = error.what();
  }
  frontEnd.Finish();
  if (!fault.empty()) std::fprintf(stderr, "Molverane Kob stopped on a fault: %s\n", fault.c_str());
  return code;
}

}  // namespace kob::con
