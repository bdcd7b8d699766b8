// Micro-benchmarks of the hot paths: printing and wrapping a long reply, scrolling the text
// window, expanding packed text, and one whole turn of a game in play, all headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>

#include "core/state.h"
#include "kob/msg/ask_alan.h"
#include "kob/msg/attack.h"
#include "kob/msg/dig.h"
#include "kob/msg/eat.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "shell/startup.h"
#include "shell/turn_loop.h"
#include "text/printer.h"
#include "world/new_game.h"

namespace kob {
namespace {

// A game in play as the turn loop leaves it: the window of play, the cursor on its last row.
void GameInPlay() {
  sys::ResetForTests();
  game = GameState{};
  play = PlayState{};
  run = RunState{};
  loaded = LoadedTables{};
  world::NewGameWorld();
  world::ResetGameVariables();
  run.WrapColumn = 70;
  con::Window(1, 2, 80, 25);
  con::GotoXY(1, 24);
}

// Four of the game's longest messages, one after another, as one reply: expanded, wrapped at
// the wrap column and scrolled up the window.
void PrintingALongReply(benchmark::State& state) {
  con::Headless console;
  GameInPlay();
  constexpr std::string_view kReply[] = {msg::EatFruitWall, msg::AttackPostmanFlattened,
                                         msg::AskAlanAches, msg::LeverMechanism};
  for (auto _ : state) {
    for (std::string_view text : kReply) text::PrintLine(text);
    run.LineCount = 0;  // the player has read it: no <MORE> pause
    console.ClearTranscript();
  }
  benchmark::DoNotOptimize(console.CursorY());
}
BENCHMARK(PrintingALongReply);

// One line end on the last row of the window of play: every row of it moves up one.
void ScrollingTheWindow(benchmark::State& state) {
  con::Screen screen;
  screen.SetWindow(1, 2, 80, 25);
  screen.GotoXY(1, 24);
  for (auto _ : state) {
    screen.Write("\r\n");
    benchmark::DoNotOptimize(screen.At(1, 2));
  }
}
BENCHMARK(ScrollingTheWindow);

void ExpandingPackedText(benchmark::State& state) {
  const text::Dictionaries dictionaries = text::GameDictionaries();
  for (auto _ : state) {
    auto expanded = text::Expand(msg::AskAlanAches, dictionaries);
    benchmark::DoNotOptimize(expanded);
  }
}
BENCHMARK(ExpandingPackedText);

// LOOK typed at the prompt and the whole turn after it: the characters' ticks, the weather,
// the room's events, the description and the status line.
void OneWholeTurn(benchmark::State& state) {
  const auto home = std::filesystem::current_path();
  std::filesystem::current_path(KOB_DATA_DIR);  // where KOB.000 is
  con::Headless console;
  sys::ResetForTests();
  console.Type("b").Enter();  // the title's country question, then the notice's <MORE>
  shell::StartUp();
  shell::StartNewGame();
  for (auto _ : state) {
    console.TypeLine("look").Type("    ");  // spare blanks answer any <MORE>
    shell::PlayOneTurn();
    state.PauseTiming();
    console.ClearTranscript();
    while (console.KeysLeft() > 0) console.ReadKey();
    if (shell::GameHasEnded()) state.SkipWithError("the game ended during the benchmark");
    state.ResumeTiming();
  }
  std::filesystem::current_path(home);
}
BENCHMARK(OneWholeTurn);

}  // namespace
}  // namespace kob

BENCHMARK_MAIN();
