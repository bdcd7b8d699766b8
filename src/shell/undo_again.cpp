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
#include "save/undo_ring.h"
#include "shell/game_end.h"
#include "shell/line_editor.h"
#include "shell/turn_loop.h"
#include "story/describe.h"
#include "story/score.h"
#include "text/ask_yes_no.h"
#include "text/printer.h"

namespace kob::shell {
namespace {

enum class Whole { kForTheGame, kUndo, kAgain };

// True when `word` is `capitals` in any case.
bool Is(std::string_view word, std::string_view capitals) {
  if (word.size() != capitals.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if ((c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) != capitals[i]) return false;
  }
  return true;
}

// The typed line without blanks around it and without a full stop or an exclamation mark at
// its end, in any case: "undo", " Undo. " and "UNDO!" are all UNDO. U alone stays UP.
Whole WholeCommand() {
  std::string_view word = play.CommandLine.View();
  while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
  while (!word.empty() && (word.back() == ' ' || word.back() == '.' || word.back() == '!'))
    word.remove_suffix(1);
  if (Is(word, "UNDO")) return Whole::kUndo;
  if (Is(word, "AGAIN") || Is(word, "G")) return Whole::kAgain;
  return Whole::kForTheGame;
}

// The last command given to the game, for AGAIN; it lives for the program run.
PString<255>& LastCommand() {
  static PString<255> last;
  return last;
}

// AGAIN: the last command becomes the line; false when there is none yet.
bool Repeat() {
  if (LastCommand().empty()) {
    text::PrintLine(msg::AgainNothing);
    return false;
  }
  play.CommandLine = LastCommand();
  return true;
}

}  // namespace

bool TakeBack() {
  save::Snapshot before;
  if (!save::TakeBackNewest(before)) {
    text::PrintLine(msg::UndoNothing);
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
    LineEditor();
    // HINT costs no time and is nothing to take back or repeat: the menu, then the prompt.
    if (help::IsHintCommand(play.CommandLine.View())) {
      help::HintMenu();
      continue;
    }
    if (help::IsMapCommand(play.CommandLine.View())) {  // the same for Alan's map
      help::MapScreen();
      continue;
    }
    const Whole whole = WholeCommand();
    if (whole == Whole::kUndo) {
      TakeBack();
      continue;
    }
    if (whole == Whole::kAgain && !Repeat()) continue;
    LastCommand() = play.CommandLine;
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
  LastCommand().Clear();
}

}  // namespace kob::shell
