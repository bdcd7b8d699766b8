// ASK: whom the player asks and about what, who answers, and what is said when nobody does.
#include "handlers/ask.h"

#include <algorithm>
#include <string>

#include "core/state.h"
#include "handlers/ask_replies.h"
#include "handlers/cant_see.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_others.h"
#include "kob/names.h"
#include "parser/word_tests.h"
#include "platform/system.h"
#include "text/printer.h"
#include "world/map.h"

namespace kob::handlers {
namespace ask {

void Replies::Say(std::string_view packed) {
  if (any_) text::PrintText(" ");
  text::PrintText(packed);
  any_ = true;
}

void Replies::SayAndAsk(std::string_view packed) {
  Say(packed);
  play.QuestionPending = true;
}

bool Replies::SayByTopic(std::span<const TopicRow> rows, int topic) {
  for (const TopicRow& row : rows) {
    if (!row.topics.Has(topic)) continue;
    if (row.asks) {
      SayAndAsk(row.reply);
    } else {
      Say(row.reply);
    }
    return true;
  }
  return false;
}

}  // namespace ask

namespace {

using parser::CommandContains;

// Whom the player asks. A name must come within the first eleven characters (ASK GRIBBLEY
// fits, and so does ASK HIM); otherwise the question goes to the last person named.
// `triedSomebody` is true when the player put a word there that names nobody the game knows
// (ASK BOXER ABOUT GLOVES), rather than leaving the addressee out (ASK ABOUT GOLD).
struct Addressee {
  int number = 0;
  bool named = false;
  bool triedSomebody = false;
  std::string name;  // article and name, for the replies that name the addressee
};

Addressee FindAddressee(std::string_view typed, std::string_view lastPerson) {
  Addressee to;
  std::string name(typed.substr(0, 11));
  to.named = FindCharacterIn(name) > 0;
  to.triedSomebody = !to.named && typed.size() > 4 && !typed.substr(4).starts_with("ABOUT");
  if (!to.named) name = lastPerson;
  to.number = FindCharacterIn(name);
  to.name = play.CharacterName.View();
  return to;
}

// The question proper starts at the sixth character, past "ASK " and the first letter of a
// name.
std::string QuestionOf(std::string_view typed) {
  int length = std::min<int>(play.CommandLength, static_cast<int>(typed.size()));
  return length > 5 ? std::string(typed.substr(5, length - 5)) : std::string();
}

// PAINT, CRUISE, CRAFT and ACCOUNT win over the topic words found inside or beside them.
// The Mayor is talked of by his title far more than by his name, so MAYOR, when nothing else
// is asked about, means Tomkir Wexall.
int TopicWordOf(std::string_view question) {
  int topic = FindTopic(question);
  if (CommandContains(question, "PAINT")) topic = 20;
  if (CommandContains(question, "CRUIS") || CommandContains(question, "CRAFT")) topic = 23;
  if (CommandContains(question, "ACCOUN")) topic = 41;
  if (topic == 0 && CommandContains(question, "MAYOR")) topic = 7;
  return topic;
}

// The first object the question names; it becomes what IT means.
int ObjectTopic(std::string_view question) {
  for (int object = 1; object <= kObjectCount; ++object) {
    if (!CommandContains(question, NounTable[object])) continue;
    play.ItObject = static_cast<Byte>(object);
    return ask::ObjectTopic(object);
  }
  return 0;
}

void LetEverybodyAnswer(const ask::Question& q, ask::Replies& out) {
  ask::AlanAnswers(q, out);
  ask::ElvesAnswer(q, out);
  ask::MavisAnswers(q, out);
  ask::PostmanAnswers(q, out);
  ask::ThiefAnswers(q, out);
  ask::WalrusAnswers(q, out);
  ask::WolfAnswers(q, out);
  ask::GorillaAnswers(q, out);
  ask::PirateAnswers(q, out);
  ask::GuardAnswers(q, out);
  ask::TailorAnswers(q, out);
  ask::RatsAnswer(q, out);
  ask::ErnieAnswers(q, out);
  ask::TrollAnswers(q, out);
}

// The question went to the last person named because the player named nobody who can
// answer: say to whom, so that an answer from Alan to ASK BOXER is not taken for the boxer's.
void UnnamedHint(const Addressee& to) {
  text::Print3L(msg::AskUnnamedHintLeadIn, to.name, msg::AskUnnamedHintEnding);
}

// Nobody answered: the termite and the named scenery keep their counsel, somebody who is not
// here cannot be asked, and a question to nobody in particular goes nowhere.
void NobodyAnswered(const Addressee& to) {
  if (to.number >= chr::kTermite && to.number <= chr::kButton) {
    text::Print3L(msg::AskSceneryLeadIn, to.name, msg::AskSceneryEnding);
    play.QuestionPending = true;
  } else if (to.number > 0) {
    PrintCantSee(to.name);
    if (!to.named) UnnamedHint(to);
  } else {
    text::PrintLine(msg::AskWhomUnknown);
  }
}

// Kid Sparky and the desk sergeant are not among the people that the character words know,
// but asked by name where they stand, they answer for themselves instead of the question
// going to the last person named. Returns whether one of them answered.
bool OutsiderAnswers(std::string_view typed, int topic) {
  std::string_view name = typed.substr(0, 15);
  std::string_view reply;
  if (NamesTheBoxer(name) && BoxerHere()) {
    reply = msg::AskBoxer;
    if (topic == ask::ObjectTopic(object::Gloves)) reply = msg::AskBoxerGloves;
    if (topic == ask::ObjectTopic(object::Earmuffs)) reply = msg::AskBoxerEarmuffs;
  } else if (NamesTheSergeant(name) && SergeantHere()) {
    reply =
        topic == ask::CharacterTopic(chr::kPostman) ? msg::AskSergeantPostman : msg::AskSergeant;
  } else {
    return false;
  }
  text::PrintLine(reply);
  return true;
}

}  // namespace

int FindTopic(std::string_view question) {
  for (int topic = ask::TopicWords.kFirst; topic <= ask::TopicWords.kLast; ++topic)
    if (CommandContains(question, ask::TopicWords[topic])) return topic;
  return 0;
}

void Ask() {
  const std::string lastPerson(play.LastCharacterWord.View());
  const std::string typed(play.CommandLine.View());
  const Addressee to = FindAddressee(typed, lastPerson);
  const std::string addresseeWord(play.LastCharacterWord.View());

  // HIM in the question, or a name, may stand for somebody: the object search reads the
  // question as the character search left it.
  std::string question = QuestionOf(typed);
  int topic = TopicWordOf(question);
  if (topic == 0) {
    int other = FindCharacterIn(question);
    if (other > 0 && other != to.number) topic = ask::CharacterTopic(other);
  }
  play.LastCharacterWord = addresseeWord;  // asking about somebody does not make him HIM
  if (topic == 0) topic = ObjectTopic(question);

  const ask::Question q{to.number, topic, sys::Random(5)};

  ask::Replies out;
  if (!to.named && OutsiderAnswers(typed, topic)) {
    play.EventsArmed = false;
    play.Handled = 1;
    return;
  }
  LetEverybodyAnswer(q, out);
  if (out.Any()) {
    text::PrintLine("");
    if (to.triedSomebody) UnnamedHint(to);
  } else {
    NobodyAnswered(to);
  }
  play.EventsArmed = false;
  play.Handled = 1;
}

}  // namespace kob::handlers
