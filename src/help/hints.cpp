// HINT: which questions are open, and the menu that gives their hints one at a time.
#include "help/hints.h"

#include <string>

#include "core/state.h"
#include "help/menu_frame.h"
#include "kob/msg/hints.h"
#include "platform/console.h"
#include "text/printer.h"
#include "text/typed_word.h"
#include "world/met.h"

namespace kob::help {

namespace {

bool Solved(int slot) {
  return slot != 0 && game.PuzzleScore[slot] != 0;
}

// Answered when every slot of the question is awarded; a warning has none and stays.
bool Answered(const HintQuestion& q) {
  bool any = false;
  for (Byte slot : q.solvedBy) {
    if (slot == 0) continue;
    if (!Solved(slot)) return false;
    any = true;
  }
  return any;
}

bool Met(const HintQuestion& q) {
  if (q.after != 0 && !Solved(q.after)) return false;
  for (Byte room : q.rooms) {
    if (room != 0 && world::RoomMet(room)) return true;
  }
  for (Byte object : q.objects) {
    if (object != 0 && world::ObjectMet(object)) return true;
  }
  return false;
}

// The key of the i-th question in the list: A to Z, then 1 to 9.
char KeyOf(std::size_t i) {
  return static_cast<char>(i < 26 ? 'A' + i : '1' + (i - 26));
}

int IndexOfKey(char key) {
  if (key >= 'A' && key <= 'Z') return key - 'A';
  if (key >= '1' && key <= '9') return 26 + (key - '1');
  return -1;
}

void DrawList(const std::vector<const HintQuestion*>& open) {
  con::ClrScr();
  text::EmptyLine();
  text::PrintHighlighted(msg::HintMenuTitle);
  text::PrintLine("");
  text::PrintLine(open.empty() ? msg::HintNothingYet : msg::HintMenuLead);
  text::EmptyLine();
  for (std::size_t i = 0; i < open.size(); ++i) {
    const std::string label = std::string("  ") + KeyOf(i) + ".  ";
    text::Print2L(label, open[i]->question);
  }
  if (!open.empty()) text::EmptyLine();
  text::PrintLine(msg::HintMenuKeys);
}

// Asked after every hint but the last; only Y gives the next one.
bool AnotherHintWanted() {
  text::EmptyLine();
  text::Print2(msg::HintAnother, " (Y/N) ");
  const char key = ReadMenuKey();
  text::PrintLine("");
  return key == 'Y';
}

void GiveHints(const HintQuestion& q) {
  con::ClrScr();
  text::EmptyLine();
  text::PrintHighlighted(q.question);
  text::PrintLine("");
  for (std::size_t i = 0; i < q.hints.size() && !q.hints[i].empty(); ++i) {
    text::EmptyLine();
    text::PrintLine(q.hints[i]);
    const bool last = i + 1 == q.hints.size() || q.hints[i + 1].empty();
    if (last) {
      text::EmptyLine();
      text::PrintLine(msg::HintNoMore);
      text::MorePrompt();
    } else if (!AnotherHintWanted()) {
      return;
    }
  }
}

}  // namespace

bool IsHintCommand(std::string_view line) {
  const text::TypedWord typed = text::FirstTypedWord(line);
  return typed.word == "HINT" || typed.word == "HINTS";
}

std::vector<const HintQuestion*> OpenQuestions() {
  std::vector<const HintQuestion*> open;
  for (const HintQuestion& q : HintQuestions()) {
    if (Met(q) && !Answered(q)) open.push_back(&q);
  }
  return open;
}

// Reads game and play; writes only LineCount (run) and the screen.
void HintMenu() {
  // The game's screen comes back as it was when the menu goes, so the player reads on where
  // he left off.
  const con::Screen playing = con::ActiveScreen();
  bool redraw = true;
  for (;;) {
    const std::vector<const HintQuestion*> open = OpenQuestions();
    if (redraw) DrawList(open);
    const char key = ReadMenuKey();
    if (key == con::key::kEnter || key == con::key::kEscape) break;
    const int index = IndexOfKey(key);
    redraw = index >= 0 && index < static_cast<int>(open.size());
    if (redraw) GiveHints(*open[static_cast<std::size_t>(index)]);
  }
  // Back to play as after any reply: the text comes up from the command row.
  con::ActiveScreen() = playing;
  text::PrintLine(msg::HintsPutAway);
}

}  // namespace kob::help
