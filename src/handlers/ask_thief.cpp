// The thief's answers: on his rock or in the middle of a hold-up, a man with a mallet and a
// dream of the sunny south.
#include "core/state.h"
#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_thief.h"
#include "platform/system.h"

namespace kob::handlers::ask {
namespace {

constexpr TopicRow kThiefRows[] = {
    {{78, 2}, msg::AskThiefSlide},  // the slide, caves
    {{7, 8}, msg::AskThiefMayor},
    {{9, 10}, msg::AskThiefTesk},
    {{11}, msg::AskThiefSex},
    {{5, 14}, msg::AskThiefInvoices},
    {{16, 32, 101}, msg::AskThiefMoney},  // gold, treasure, money
    {{30, 21, 22, 42, 41}, msg::AskThiefPolice},
    {{49}, msg::AskThiefEscape},
    {{34}, msg::AskThiefJumper},
    {{35}, msg::AskThiefMallet, kAsks},
    {{62, 60, 40}, msg::AskThiefErnie},  // the attendant, Ernie, the beach
    {{88}, msg::AskThiefAnemone},
    {{90}, msg::AskThiefTroll},
    {{103}, msg::AskThiefMirror, kAsks},
};

// In a hold-up he is all business; at ease on his rock he is merely rude.
constexpr std::string_view kThiefHoldingUp[4] = {msg::AskThiefHoldUp1, msg::AskThiefHoldUp2,
                                                 msg::AskThiefHoldUp3, msg::AskThiefHoldUp4};
constexpr std::string_view kThiefOnHisRock[2] = {msg::AskThiefOnRock1, msg::AskThiefOnRock2};

}  // namespace

void ThiefAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kThief, chr::kMan}) || !ThiefHere()) return;
  if (out.SayByTopic(kThiefRows, q.topic)) return;
  if (game.ThiefState == 3) out.Say(kThiefHoldingUp[sys::Random(4)]);
  if (game.ThiefState == 0) out.Say(kThiefOnHisRock[sys::Random(2)]);
}

}  // namespace kob::handlers::ask
