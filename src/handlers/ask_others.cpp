// The answers of those who have only one thing to say: Mavis and her cows, the postman in
// his hurry, and the rats on the lake shore.
#include <string>

#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_others.h"
#include "platform/system.h"
#include "text/variants.h"

namespace kob::handlers::ask {

// Whatever she is asked, Mavis moos: "Moo" with up to seven more o's, as the mood takes her.
void MavisAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kMavis, chr::kCows}) || !MavisHere()) return;
  std::string moo = "\"Moo";
  moo.append(static_cast<std::size_t>(sys::Random(8)), 'o');
  moo += "!\"";
  out.Say(moo);
}

// His "Sorry! No time!" in turn with its variants; the first is the design's own.
constexpr std::string_view kNoTime[] = {msg::AskPostmanNoTime, msg::AskPostmanNoTime_2,
                                        msg::AskPostmanNoTime_3};

// Random(2) chooses between his two answers as the design says; the variants of the second
// take turns, without a draw.
void PostmanAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kPostman}) || !PostmanHere()) return;
  if (sys::Random(2) == 0) return out.Say(msg::AskPostmanHurry);
  out.Say(text::InTurn(text::Rotating::kPostmanNoTime, kNoTime));
}

void RatsAnswer(const Question& q, Replies& out) {
  if (q.Addresses({chr::kRats}) && RatsHere()) out.Say(msg::AskRatsSqueak);
}

}  // namespace kob::handlers::ask
