// Grog's answers: a polite, well-read and alarmingly tidy gorilla, caretaker of the caves.
#include "core/state.h"
#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_gorilla.h"

namespace kob::handlers::ask {
namespace {

constexpr TopicRow kGorillaRows[] = {
    {{2}, msg::AskGorillaCaves, kAsks},
    {{5}, msg::AskGorillaInvoices},
    {{7, 8}, msg::AskGorillaMayor},
    {{9, 10}, msg::AskGorillaTesk},
    {{14, 16, 32, 100, 101}, msg::AskGorillaKeys},  // password, gold, treasure, key, money
    {{47, 132}, msg::AskGorillaBook},               // library, book
    {{43, 44}, msg::AskGorillaForcefield},
    {{41, 42}, msg::AskGorillaAudit},
    {{30}, msg::AskGorillaPolice},
    {{87, 86}, msg::AskGorillaWalls},  // archway, walls
    {{11}, msg::AskGorillaSex},
    {{75}, msg::AskGorillaSign},
    {{15, 27, 28}, msg::AskGorillaAches},
    {{6}, msg::AskGorillaLever},
    {{72, 73}, msg::AskGorillaLoo},  // loo, toilet
    {{48}, msg::AskGorillaComputer},
    {{49}, msg::AskGorillaEscape},
    {{90}, msg::AskGorillaTroll},
    {{129}, msg::AskGorillaPig},
};

constexpr std::string_view kGorillaAnyOther[5] = {
    msg::AskGorillaAnyOther1, msg::AskGorillaAnyOther2, msg::AskGorillaAnyOther3,
    msg::AskGorillaAnyOther4, msg::AskGorillaAnyOther5};

// Hatch 4: forced open, by Grog himself on his tidying round; he is too busy to chat.
constexpr Byte kHatchForced = 4;

}  // namespace

void GorillaAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kGorilla, chr::kGrog}) || !GorillaHere()) return;
  if (game.GorillaState == kHatchForced) {
    out.Say(msg::AskGorillaBusy);
  } else if (!out.SayByTopic(kGorillaRows, q.topic)) {
    out.Say(kGorillaAnyOther[q.r]);
  }
}

}  // namespace kob::handlers::ask
