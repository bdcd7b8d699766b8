// UNDO and AGAIN: understood at the prompt, before the parser, and only as the whole command.
#include "shell/undo_again.h"

#include <string>
#include <string_view>

#include "core/state.h"
#include "help/hints.h"
#include "help/map_screen.h"
#include "kob/msg/ending.h"
#include "kob/msg/turn.h"
#include "platform/console.h"
#include "save/autosave.h"
#include "save/undo_ring.h"
#include "shell/game_end.h"
#include "shell/line_editor.h"
#include "shell/turn_loop.h"
#include "story/describe.h"
#include "story/score.h"
#include "text/ask_yes_no.h"
#include "text/printer.h"
#include "text/typed_word.h"

namespace kob::shell {
namespace {

// What the prompt answers itself; everything else goes to the game. AGAIN and G are read
// alike, but only "AGAIN" with more words after it is told to stand alone: a line that
// starts with the word G goes to the game as ever.
enum class Whole { kForTheGame, kHint, kMap, kUndo, kUndoAndMore, kAgain, kAgainAndMore };

// The typed line as the prompt reads it (text/typed_word.h): "undo", " Undo. " and "UNDO!"
// are all UNDO, "hint." and "HINTS!" are HINT. U alone stays UP.
Whole WholeCommand() {
  const std::string_view line = play.CommandLine.View();
  if (help::IsHintCommand(line)) return Whole::kHint;
  if (help::IsMapCommand(line)) return Whole::kMap;
  const text::TypedWord typed = text::FirstTypedWord(line);
  if (typed.word == "UNDO") return typed.more ? Whole::kUndoAndMore : Whole::kUndo;
  if (typed.word == "AGAIN") return typed.more ? Whole::kAgainAndMore : Whole::kAgain;
  if (typed.word == "G" && !typed.more) return Whole::kAgain;
  return Whole::kForTheGame;
}

// AGAIN: the last command becomes the line; false when there is none yet.
bool Repeat() {
  if (play.LastCommand.empty()) {
    text::PrintLine(msg::AgainNothing);
    return false;
  }
  play.CommandLine = play.LastCommand;
  return true;
}

// The reply when UNDO has nothing left: the ring's depth, or where the game began for it.
void NothingToTakeBack() {
  static_assert(save::kUndoDepth == 100, "the reply names the depth of UNDO's memory");
  text::PrintLine(save::OlderTurnsLetGo() ? msg::UndoNoFurther : msg::UndoNothing);
}

}  // namespace

bool TakeBack() {
  save::Snapshot before;
  if (!save::TakeBackNewest(before)) {
    NothingToTakeBack();
    return false;
  }
  save::PutBack(before);
  text::PrintText(msg::UndoLeadIn);
  con::Write(before.command);
  text::PrintLine("\".");
  story::DescribeRoom();
  // The description only looks: what it marks and the draw it makes are put back as well,
  // so the state is the one before the command, exactly.
  save::PutBack(before);
  play.StatusClear = true;
  story::StatusLine();
  return true;
}

void ReadCommand() {
  for (;;) {
    PrepareForPrompt();
    save::Snapshot before = save::TakeSnapshot();
    save::KeepAutosave();  // the game as it stands at its prompt, what UNDO did included
    LineEditor();
    switch (WholeCommand()) {
      case Whole::kHint:  // costs no time, and is nothing to take back or repeat
        help::HintMenu();
        continue;
      case Whole::kMap:  // the same for Alan's map
        help::MapScreen();
        continue;
      case Whole::kUndo:
        TakeBack();
        continue;
      case Whole::kUndoAndMore:
        text::PrintLine(msg::UndoAlone);
        continue;
      case Whole::kAgainAndMore:
        text::PrintLine(msg::AgainAlone);
        continue;
      case Whole::kAgain:
        if (!Repeat()) continue;
        break;
      case Whole::kForTheGame:
        break;
    }
    play.LastCommand = play.CommandLine;
    before.command = play.CommandLine;
    save::Remember(before);
    return;
  }
}

bool AskPlayAgainOrUndo() {
  if (!play.GameOver || save::TurnsToTakeBack() == 0) {
    AskPlayAgain();
    return false;
  }
  const std::string answer = text::AskYesNoOrUndo(msg::PlayAgainQuestion);
  if (answer != "U") {
    play.CommandLine = answer;
    return false;
  }
  text::EmptyLine();
  return TakeBack();
}

void ForgetCommands() {
  save::ForgetTurns();
  play.LastCommand.Clear();
}

}  // namespace kob::shell
