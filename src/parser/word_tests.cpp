// The word tests: substring and prefix matches on the command, and the carried-object search.
#include "parser/word_tests.h"

#include "core/state.h"
#include "kob/msg/parser.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"

namespace kob::parser {
namespace {

bool NamesObject(int object) {
  return CommandContains(NounTable[object]);
}

}  // namespace

bool CommandContains(std::string_view text) {
  return play.CommandLine.View().find(text) != std::string_view::npos;
}

bool CommandStarts(std::string_view text) {
  return play.CommandLine.View().starts_with(text);
}

bool CommandIs(std::string_view text) {
  return play.CommandLine == text;
}

bool VerbKeyIs(std::string_view key) {
  return play.VerbKey == key;
}

bool FirstWordIs(std::string_view word) {
  return play.FirstWord == word;
}

// Positions count from 1 and substr clamps the count, so on "SAY NO" CommandChars(5, 3) gives
// "NO", and a start past the end gives empty.
std::string_view CommandChars(int first, int count) {
  std::string_view line = play.CommandLine.View();
  if (first < 1 || count <= 0 || static_cast<std::size_t>(first) > line.size()) return {};
  return line.substr(first - 1, count);
}

// substr clamps to the line's length, so "GO" gives the key "GO" and an empty line gives an empty
// key.
void TakeVerbKey() {
  play.VerbKey = play.CommandLine.View().substr(0, 4);
}

// No loop exits early, so a later match overwrites an earlier one: with objects 3 and 8 both
// carried and named, the result is 8.
int FindCarriedNoun() {
  int found = 0;
  for (int object = 1; object <= kObjectCount; ++object) {
    if (world::WithPlayer(object) && NamesObject(object)) found = object;
  }
  return found;
}

// Every uncarried object the command names is printed, not just the first, so ItObject ends as the
// highest-numbered one.
bool NameObjectsNotCarried() {
  bool named = false;
  for (int object = 1; object <= kObjectCount; ++object) {
    if (world::WithPlayer(object) || !NamesObject(object)) continue;
    text::PrintText(msg::NotCarryingLeadIn);
    text::PrintLine(play.ObjectName[object]);
    play.ItObject = static_cast<Byte>(object);
    named = true;
  }
  return named;
}

void AskWhichObject() {
  if (!NameObjectsNotCarried()) text::PrintLine(msg::WhichObjectQuestion);
}

// QuestionPending is only read here, never cleared.
void AnswerYesNo() {
  if (!play.QuestionPending) {
    text::PrintLine(msg::YesNoToNothing);
  } else if (play.CommandLine.View().starts_with('N')) {
    text::PrintLine(msg::NoReply);
  } else if (play.CommandLine.View().starts_with('Y')) {
    text::PrintLine(msg::YesReply);
  }
  play.Handled = 1;
}

}  // namespace kob::parser
