// The start of every game: notice screen, data file, intro, and the player in room 42.
#include "core/state.h"
#include "kob/msg/save.h"
#include "kob/msg/startup.h"
#include "kob/names.h"
#include "platform/console.h"
#include "save/autosave.h"
#include "shell/data_file.h"
#include "shell/hidden_strings.h"
#include "shell/notice_screen.h"
#include "shell/startup.h"
#include "shell/undo_again.h"
#include "story/dead_end_notices.h"
#include "story/describe.h"
#include "story/score.h"
#include "text/ask_yes_no.h"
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

// The game left in the autosave, put in force with every check of RESTORE, on a fresh world
// (what the file does not hold starts as in a new game). The player sees where they stand as
// LOOK would show it, and hears if that game can no longer be won; the game goes on from the
// prompt at which it was kept: the characters have acted for the command before it already.
// UNDO and AGAIN start afresh. False, with the world untouched, for an autosave that will not do.
bool CarryOn() {
  world::NewGameWorld();
  world::ResetGameVariables();
  game.CurrentRoom = 42;
  if (save::ReadAutosave() != save::Verdict::kRestored) return false;
  ForgetCommands();
  run.LineCount = 0;
  con::ClrScr();
  play.StatusClear = true;
  story::StatusLine();
  text::PrintLine(msg::CarryOnDone);
  story::DescribeRoom();
  story::SayIfTheGameIsLost();
  story::StatusLine();
  return true;
}

// After the notice screen, a game left running when the window closed is offered back. N, or
// an autosave that fails the checks, gives a new game; its first prompt writes over the old one.
bool CarriedOn() {
  if (!save::AutosaveWaiting()) return false;
  if (text::AskYesNo(msg::CarryOnQuestion) != "Y") return false;
  if (CarryOn()) return true;
  text::PrintLine(msg::CarryOnRefused);
  text::MorePrompt();
  return false;
}

}  // namespace

void PrintTitleHeader() {
  text::EmptyLine();
  text::PrintLine(msg::TitleHeader);
}

bool StartNewGame() {
  ShowNoticeScreen();
  LoadDataOnFirstGame();
  RebuildHiddenStrings();
  if (CarriedOn()) return true;
  run.LineCount = 0;
  con::ClrScr();
  world::NewGameWorld();
  ForgetCommands();  // UNDO and AGAIN start afresh with the game
  play.StatusClear = true;
  story::StatusLine();
  PrintIntro();
  world::ResetGameVariables();
  game.CurrentRoom = room::Dungeon;
  story::DescribeRoom();
  play.EventsArmed = false;
  story::StatusLine();
  text::PrintLine(msg::AlanGreeting);
  return false;
}

}  // namespace kob::shell
