// Running the game as plain text on standard input and output.
#include "platform/plain/run_plain.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/plain/plain_front_end.h"
#include "platform/play_to_the_end.h"

namespace kob::con {
bool NeedsPlainText(bool inputIsTerminal, bool outputIsTerminal, const char* term) {
  if (!inputIsTerminal || !outputIsTerminal) return true;
  return term == nullptr || *term == '\0' || std::string_view(term) == "dumb";
}

int RunPlain(void (*game)()) {
  // A line read from a terminal is echoed by the terminal itself; from a file or a pipe, the
  // front end shows it, so that the output reads like the session it was.
  PlainFrontEnd frontEnd(stdin, stdout, isatty(STDIN_FILENO) == 0);
  const GameEnd end = PlayToTheEnd(game);
  frontEnd.Finish();
  if (!end.fault.empty()) {
    std::fprintf(stderr, "Molverane Kob stopped on a fault: %s\n", end.fault.c_str());
  }
  return end.code;
}

}  // namespace kob::con
