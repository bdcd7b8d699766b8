// Ernie's answers: the deckchair attendant of Deckchair Beach, a long way from his mum.
#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_ernie.h"
#include "world/met.h"

namespace kob::handlers::ask {
namespace {

constexpr TopicRow kErnieRows[] = {
    {{11, 33}, msg::AskErnieNose},  // sex, nose
    {{110}, msg::AskErnieUniform},
    {{76}, msg::AskErnieTent},
    {{40}, msg::AskErnieBeach, kAsks},
    {{111}, msg::AskErnieBomb, kAsks},
    {{130}, msg::AskErnieChair},
    {{14, 5, 41, 42, 106}, msg::AskErnieTelegram},  // password, invoice, audit, trail, telegram
    {{30}, msg::AskErniePolice},
    {{86}, msg::AskErnieWall, kAsks},
};

// The fifth reply asks the player something.
constexpr std::string_view kErnieAnyOther[4] = {msg::AskErnieAnyOther1, msg::AskErnieAnyOther2,
                                                msg::AskErnieAnyOther3, msg::AskErnieAnyOther4};

// Ernie waits on his pitch for his mum's telegram, which the postman has in his sack.
void NoteTheTelegramInTheSack() {
  world::NoteSight(Sight::ErnieMindsHisPitch);
  world::NoteSight(Sight::PostmanWanted);
}

}  // namespace

void ErnieAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kErnie, chr::kMan, chr::kAttendant}) || !ErnieHere()) return;
  if (out.SayByTopic(kErnieRows, q.topic)) {
    if (q.topic == 40 || q.topic == 111) world::NoteSight(Sight::ErnieMindsHisPitch);
    return;
  }
  if (q.r < 4) {
    out.Say(kErnieAnyOther[q.r]);
    if (kErnieAnyOther[q.r] == msg::AskErnieAnyOther3) NoteTheTelegramInTheSack();
  } else {
    out.SayAndAsk(msg::AskErnieAnyOther5);
  }
}

}  // namespace kob::handlers::ask
