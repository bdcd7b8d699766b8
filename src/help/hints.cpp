// HINT: which questions are open, and the menu that gives their hints one at a time.
#include "help/hints.h"

#include <algorithm>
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

// Answered when every slot of the question is awarded and whatever else settles it holds; a
// warning has neither and stays.
bool Answered(const HintQuestion& q) {
  bool any = q.settled != nullptr;
  for (Byte slot : q.solvedBy) {
    if (slot == 0) continue;
    if (!Solved(slot)) return false;
    any = true;
  }
  return any && (q.settled == nullptr || q.settled());
}

void DrawList(const std::vector<const HintQuestion*>& open) {
  con::ClrScr();
  text::EmptyLine();
  text::PrintHighlighted(msg::HintMenuTitle);
  text::PrintLine("");
  text::PrintLine(open.empty() ? msg::HintNothingYet : msg::HintMenuLead);
  text::EmptyLine();
  for (const HintQuestion* q : open) {
    const std::string label = std::string("  ") + q->key + ".  ";
    text::Print2L(label, q->question);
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

// The nudges one at a time, then the last hint, made for the state the player is in now.
void GiveHints(const HintQuestion& q) {
  con::ClrScr();
  text::EmptyLine();
  text::PrintHighlighted(q.question);
  text::PrintLine("");
  for (std::string_view nudge : q.nudges) {
    if (nudge.empty()) continue;
    text::EmptyLine();
    text::PrintLine(nudge);
    if (!AnotherHintWanted()) return;
  }
  for (const std::string& paragraph : q.answer()) {
    text::EmptyLine();
    text::PrintLine(paragraph);
  }
  text::EmptyLine();
  text::PrintLine(msg::HintNoMore);
  text::MorePrompt();
}

}  // namespace

bool IsHintCommand(std::string_view line) {
  const text::TypedWord typed = text::FirstTypedWord(line);
  return typed.word == "HINT" || typed.word == "HINTS";
}

std::vector<const HintQuestion*> OpenQuestions() {
  std::vector<const HintQuestion*> open;
  for (const HintQuestion& q : HintQuestions()) {
    if (q.met() && !Answered(q)) open.push_back(&q);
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
    const HintQuestion* chosen = QuestionOfKey(key);
    redraw = chosen != nullptr && std::find(open.begin(), open.end(), chosen) != open.end();
    if (redraw) GiveHints(*chosen);
  }
  // Back to play as after any reply: the text comes up from the command row.
  con::ActiveScreen() = playing;
  text::PrintLine(msg::HintsPutAway);
}

}  // namespace kob::help
