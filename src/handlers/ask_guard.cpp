// The security guard's answers: at the foot of the Mayor's stairs he has orders; out on his
// round he has a lamp and a postman to find.
#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_guard.h"
#include "platform/system.h"

namespace kob::handlers::ask {
namespace {

constexpr TopicRow kGuardRows[] = {
    {{11}, msg::AskGuardSex},
    {{82}, msg::AskGuardLake},
    {{77}, msg::AskGuardSafe},
    {{14}, msg::AskGuardPassword},
    {{39, 89}, msg::AskGuardTransmitter},  // transmitter, the button
};

}  // namespace

void GuardAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kSecurity, chr::kGuard})) return;
  if (GuardOnPatrolHere()) out.Say(msg::AskGuardPatrol);
  if (!GuardInRoom32Here() || out.SayByTopic(kGuardRows, q.topic)) return;
  out.Say(sys::Random(2) == 0 ? msg::AskGuardAnyOther : msg::AskGuardPatrol);
}

}  // namespace kob::handlers::ask
