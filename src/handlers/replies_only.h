// The verbs that only earn a reply: FLY, KNEEL, TELL, CRY, PRAY, WAIT and the rest.
#pragma once

namespace kob::handlers {

// One per reply-only verb, in the order of the verb chain.
enum class ReplyVerb {
  kFly,
  kKneel,
  kTell,
  kSteal,
  kMarry,
  kYell,
  kMutter,
  kCry,
  kHum,
  kPray,
  kHop,
  kWait,
  kOops,
  kLookWhere,
  kSleep,
  kBurp,
  kFart,
  kMend,
  kCount
};

// Prints the verb's reply and sets Handled := 1. PRAY also scores slot 18; SLEEP asks a
// question that the next YES or NO answers (QuestionPending). WAIT's three extra ticks are
// the turn loop's business: it sees the key WAIT.
void ReplyOnly(ReplyVerb verb);

}  // namespace kob::handlers
