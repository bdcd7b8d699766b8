// The parser step of a turn, in its fixed order: every step sees what the steps before it
// made of the command.
#include "parser/parser.h"

#include "core/state.h"
#include "kob/msg/parser.h"
#include "parser/normalise.h"
#include "parser/rude_words.h"
#include "parser/word_tests.h"
#include "text/printer.h"
#include "world/map.h"

namespace kob::parser {
namespace {

// VerbKey and CommandLength, which the movement verbs use to cut the command.
void MeasureCommand() {
  TakeVerbKey();
  play.CommandLength = static_cast<Byte>(play.CommandLine.size());
}

// SAY TO somebody: the game answers it here, and nothing else may match the command.
void AnswerSayTo() {
  if (!CommandStarts("SAY TO ")) return;
  text::PrintLine(msg::SayToReply);
  play.CommandLine.Clear();
  play.Handled = 1;
}

// SAY YES and SAY NO answer the last question. The replaced first letter keeps every verb
// of the chain from matching the command. True when the command answered; `sayFollows`
// tells whether it is still a SAY for the SAY verb.
bool AnswerSayYesOrNo(bool& sayFollows) {
  sayFollows = false;
  if (!CommandStarts("SAY")) return false;
  bool answered = false;
  if (CommandChars(5, 3) == "YES") {
    play.CommandLine.Set(1, 'Y');
    AnswerYesNo();
    answered = true;
  }
  if (CommandChars(5, 2) == "NO" && (play.CommandLength == 6 || CommandChars(7, 1) == " ")) {
    play.CommandLine.Set(1, 'N');
    AnswerYesNo();
    answered = true;
  }
  // A SAY that still begins with S (SAY NOTHING, SAY XYZZY) goes to the SAY handler.
  sayFollows = play.CommandLine.At(1) == 'S';
  return answered;
}

// L and L AT X mean LOOK and LOOK AT X; "L." typed is not the word L.
void ExpandLook() {
  if (!FirstWordIs("L") || play.CommandLine.empty()) return;
  std::string line = play.CommandLine.Str();
  line.insert(1, "OOK");
  play.CommandLine = line;
}

bool MentionsPronoun() {
  return CommandContains(" IT") || CommandContains(" THEM");
}

// ItObject stands for an object only while it holds an object's number: 0 means none, and
// so does any other byte (255 is the -1 that some handlers store).
bool HasReferent() {
  return play.ItObject >= 1 && play.ItObject <= kObjectCount;
}

// IT and THEM: the pronoun stays, the noun word of ItObject is added for the handlers to
// find, and the player is shown what the game took it to mean.
void ResolvePronoun() {
  if (!MentionsPronoun() || !HasReferent()) return;
  play.CommandLine += ' ';
  play.CommandLine += NounTable[play.ItObject];
  text::Print3L("(", play.ObjectName[play.ItObject], ")");
}

}  // namespace

HeardCommand ParseFirstWords() {
  TakeFirstWord();
  NormaliseCommand(play.CommandLine);
  play.Handled = 0;
  MeasureCommand();
  HeardCommand heard;
  heard.retortAsks = ContainsRudeWord() && Retort();
  AnswerSayTo();
  heard.answered = AnswerSayYesOrNo(heard.sayFollows);
  return heard;
}

bool ParseRestOfCommand(HeardCommand heard) {
  bool answered = heard.answered;
  ExpandLook();
  ResolvePronoun();
  MeasureCommand();
  if (MentionsPronoun() && !HasReferent()) {
    text::PrintLine(msg::MissingReferent);
    play.Handled = 1;
    return false;
  }
  if (FirstWordIs("YES") || FirstWordIs("NO") || FirstWordIs("Y")) {
    AnswerYesNo();
    answered = true;
  }
  // A question asked by a retort of this very command waits for the next one, unless the
  // command has answered it already ("YES" and a rude word in one breath).
  play.QuestionPending = heard.retortAsks && !answered;
  play.CommandObject = static_cast<std::int16_t>(FindCarriedNoun());
  return true;
}

}  // namespace kob::parser
