// Cap'n Floppy's answers: a software pirate in sea pirate's clothing.
#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_pirate.h"
#include "platform/system.h"

namespace kob::handlers::ask {
namespace {

constexpr TopicRow kPirateRows[] = {
    {{3, 4}, msg::AskPirateSpondo},
    {{11}, msg::AskPirateSex},
    {{37, 131}, msg::AskPirateBeard},         // beard, parcel
    {{101, 16, 32}, msg::AskPirateTreasure},  // money, gold, treasure
    {{12, 13}, msg::AskPirateSpindlecrotch},
    {{23}, msg::AskPirateShip},
    {{5, 41, 42, 89, 19, 20}, msg::AskPirateAccounts},  // ... the button, colour, paint
    {{90, 133}, msg::AskPirateTroll},                   // the troll, seed
    {{127}, msg::AskPirateChampers},
    {{129}, msg::AskPiratePig},
    {{123, 48}, msg::AskPirateTape},  // tape, computer
};

constexpr std::string_view kPirateAnyOther[4] = {msg::AskPirateYoHoHo, msg::AskPirateAnyOther1,
                                                 msg::AskPirateAnyOther2, msg::AskPirateAnyOther3};

}  // namespace

void PirateAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kPirate}) || !PirateHere()) return;
  if (!out.SayByTopic(kPirateRows, q.topic)) out.Say(kPirateAnyOther[sys::Random(4)]);
}

}  // namespace kob::handlers::ask
