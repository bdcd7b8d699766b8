// The answers of those who have only one thing to say: Mavis and her cows, the postman in
// his hurry, and the rats on the lake shore.
#include <string>

#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_others.h"
#include "platform/system.h"

namespace kob::handlers::ask {

// Whatever she is asked, Mavis moos: "Moo" with up to seven more o's, as the mood takes her.
void MavisAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kMavis, chr::kCows}) || !MavisHere()) return;
  std::string moo = "\"Moo";
  moo.append(static_cast<std::size_t>(sys::Random(8)), 'o');
  moo += "!\"";
  out.Say(moo);
}

void PostmanAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kPostman}) || !PostmanHere()) return;
  out.Say(sys::Random(2) == 0 ? msg::AskPostmanHurry : msg::AskPostmanNoTime);
}

void RatsAnswer(const Question& q, Replies& out) {
  if (q.Addresses({chr::kRats}) && RatsHere()) out.Say(msg::AskRatsSqueak);
}

}  // namespace kob::handlers::ask
