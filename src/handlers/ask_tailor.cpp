// The tailor's answers: outfitter to the constabulary, back from his holiday and gone modern.
#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_tailor.h"

namespace kob::handlers::ask {
namespace {

constexpr TopicRow kTailorRows[] = {
    {{101, 98}, msg::AskTailorMoney},           // money, card
    {{11, 29, 30, 31}, msg::AskTailorPadding},  // sex, padded, police, cell
    {{16, 32, 14}, msg::AskTailorGold},
    {{50}, msg::AskTailorPostman},
    {{41, 42, 5}, msg::AskTailorAccounts},
    {{83, 127}, msg::AskTailorBanner},                 // the banner, champers
    {{51, 52, 54, 55, 63, 64}, msg::AskTailorLocals},  // Alan, Gribbley, Mavis, cows, Yitshak, elf
};

}  // namespace

void TailorAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kMan, chr::kTailor}) || !TailorHere()) return;
  if (!out.SayByTopic(kTailorRows, q.topic)) out.Say(msg::AskTailorAnyOther);
}

}  // namespace kob::handlers::ask
