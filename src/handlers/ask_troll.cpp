// The troll's answers: the Mayor's doorkeeper, bored, and fond of brochures.
#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_troll.h"

namespace kob::handlers::ask {
namespace {

constexpr TopicRow kTrollRows[] = {
    {{14}, msg::AskTrollPassword},       {{11}, msg::AskTrollSex},
    {{40}, msg::AskTrollBeach, kAsks},   {{86}, msg::AskTrollWall},
    {{68, 69}, msg::AskTrollWalrusWolf}, {{18}, msg::AskTrollZoo},
};

}  // namespace

void TrollAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kTroll}) || !TrollHere()) return;
  if (!out.SayByTopic(kTrollRows, q.topic)) out.Say(msg::AskTrollAnyOther);
}

}  // namespace kob::handlers::ask
