// The program: reads its options and runs the game on the terminal or as plain text.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/plain/run_plain.h"
#include "platform/terminal/terminal.h"
#include "shell/program.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  kob::shell::Presentations presentations{kob::con::RunOnTerminal, kob::con::RunPlain,
                                          isatty(STDIN_FILENO) != 0, isatty(STDOUT_FILENO) != 0,
                                          std::getenv("TERM")};
  return kob::shell::RunProgram(arguments, presentations, kob::shell::RunGame, stdout, stderr);
}
