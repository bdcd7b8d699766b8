// Setting the terminal up for the game and restoring it on every way out, signals included.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/cp437.h"
#include "platform/frontend.h"
#include "platform/play_to_the_end.h"
#include "platform/system.h"
#include "platform/terminal/cursor_style.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_front_end.h"
#include "platform/terminal/terminal_writer.h"

namespace kob::con {

namespace {

volatile std::sig_atomic_t pendingSignal = 0;
volatile std::sig_atomic_t pendingStop = 0;
volatile std::sig_atomic_t pendingResume = 0;
volatile std::sig_atomic_t cursesActive = 0;

extern "C" void OnTerminationSignal(int signal) {
  pendingSignal = signal;
}

// Stopping and resuming are done by the key reads too, outside the handler, where curses may
// be called: the terminal is given back before the stop and taken again after it.
extern "C" void OnStopSignal(int) {
  pendingStop = 1;
}
extern "C" void OnResumeSignal(int) {
  pendingResume = 1;
}

// A crash still gives the player a working terminal back before the program dies of it.
extern "C" void OnFatalSignal(int signal) {
  if (cursesActive) {
    ParkForCurses();
    endwin();
  }
  RestoreCursorStyle();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void RestoreAtExit() {
  if (cursesActive) {
    ParkForCurses();
    endwin();
  }
  RestoreCursorStyle();
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// Raw mode (Ctrl-C and Ctrl-Break are plain keys), no echo, keypad keys, a quick lone Esc.
bool StartCurses() {
  if (newterm(nullptr, stdout, stdin) == nullptr) return false;
  if (!TerminalWriter::TerminalCanBeDrawnOn()) {
    endwin();
    return false;
  }
  cursesActive = 1;
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(25);
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) Handle(signal, OnTerminationSignal);
  Handle(SIGTSTP, OnStopSignal);
  Handle(SIGCONT, OnResumeSignal);
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) Handle(signal, OnFatalSignal);
  return true;
}

void StopCurses() {
  if (!cursesActive) return;
  ParkForCurses();
  endwin();
  RestoreCursorStyle();
  cursesActive = 0;
}

// The text of the screen's non-empty rows, for standard error once the terminal is back.
void WriteScreenText() {
  for (int y = 1; y <= kScreenHeight; ++y) {
    std::string row;
    for (int x = 1; x <= kScreenWidth; ++x) row += static_cast<char>(ActiveScreen().At(x, y).byte);
    row.erase(row.find_last_not_of(' ') + 1);
    if (!row.empty()) std::fprintf(stderr, "%s\n", Cp437ToUtf8(row).c_str());
  }
}

}  // namespace

int PendingTerminationSignal() {
  return pendingSignal;
}

bool TakePendingStop() {
  bool stop = pendingStop != 0;
  pendingStop = 0;
  return stop;
}

bool TakePendingResume() {
  bool resume = pendingResume != 0;
  pendingResume = 0;
  return resume;
}

int RunOnTerminal(void (*game)()) {
  std::setlocale(LC_ALL, "");
  if (!StartCurses()) {
    std::fprintf(stderr, "Molverane Kob needs a terminal that it can draw on.\n");
    return 1;
  }
  std::atexit(RestoreAtExit);
  GameEnd end;
  {
    TerminalFrontEnd frontEnd(STDOUT_FILENO);
    Install(&frontEnd);
    end = PlayToTheEnd(game);
    Install(nullptr);
  }
  StopCurses();
  if (end.code != 0 && pendingSignal == 0) WriteScreenText();
  if (!end.fault.empty()) {
    std::fprintf(stderr, "Molverane Kob stopped on a fault: %s\n", end.fault.c_str());
  }
  return end.code;
}

}  // namespace kob::con
