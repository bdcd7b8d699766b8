// The start of every game: notice screen, data file, intro, and the player in room 42.
#include "core/state.h"
#include "kob/messages.h"
#include "platform/console.h"
#include "shell/data_file.h"
#include "shell/hidden_strings.h"
#include "shell/notice_screen.h"
#include "shell/startup.h"
#include "shell/undo_again.h"
#include "story/describe.h"
#include "story/score.h"
#include "text/printer.h"
#include "world/new_game.h"

namespace kob::shell {
namespace {

// The first game loads the data file, and the player is asked to wait for it. A later game
// writes nothing here: a line end would scroll its notice screen a row higher than the
// first game's, and the <MORE> below takes the bottom row either way.
void LoadDataOnFirstGame() {
  if (!run.DataLoaded) {
    con::GotoXY(1, con::kScreenHeight);
    con::TextColor(run.TextColour + 128);
    con::Write("Please wait..");
    text::NormalColours();
  }
  con::GotoXY(1, con::kScreenHeight);
  run.WrapColumn = 70;
  if (!run.DataLoaded) LoadDataFile();
  text::MorePrompt();
  run.DataLoaded = true;
}

void PrintIntro() {
  for (const auto& line : loaded.IntroText) text::PrintLine(line);
  PrintTitleHeader();
  text::Print3L(msg::RightsLineOpening, run.AuthorLine, msg::RightsLineClosing);
}

}  // namespace

void PrintTitleHeader() {
  text::EmptyLine();
  text::PrintLine(msg::TitleHeader);
}

void StartNewGame() {
  ShowNoticeScreen();
  LoadDataOnFirstGame();
  RebuildHiddenStrings();
  run.LineCount = 0;
  con::ClrScr();
  world::NewGameWorld();
  ForgetCommands();  // UNDO and AGAIN start afresh with the game
  play.StatusClear = true;
  story::StatusLine();
  PrintIntro();
  world::ResetGameVariables();
  game.CurrentRoom = 42;
  story::DescribeRoom();
  play.EventsArmed = false;
  story::StatusLine();
  text::PrintLine(msg::AlanGreeting);
}

}  // namespace kob::shell
