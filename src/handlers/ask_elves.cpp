// The elves' answers: word merchants who talk shop only at their stall in the Word Market.
#include "core/state.h"
#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_elves.h"
#include "world/met.h"

namespace kob::handlers::ask {
namespace {

constexpr TopicRow kElvesRows[] = {
    {{36, 1}, msg::AskElvesIbbers},
    {{2}, msg::AskElvesCaves},  // the wolf says the same of the caves
    {{3, 4}, msg::AskElvesSpondo},
    {{5}, msg::AskElvesInvoices},
    {{7, 8}, msg::AskElvesMayor},
    {{9, 10}, msg::AskElvesTesk},
    {{11}, msg::AskElvesSex, kAsks},
    {{12, 13}, msg::AskElvesSpindlecrotch},
    {{14}, msg::AskElvesPassword},
    {{16, 32, 77, 101, 98}, msg::AskElvesMoney},  // gold, treasure, safe, money, card
    {{72, 73, 17}, msg::AskElvesWornWords},       // loo, toilet, church
    {{18}, msg::AskElvesZoo},
    {{19, 20}, msg::AskElvesColours},
    {{21, 22}, msg::AskElvesDeath},
    {{23}, msg::AskElvesCraft},
    {{49}, msg::AskElvesEscape},
    {{51, 52}, msg::AskElvesAlan},                     // Alan, Gribbley
    {{54, 55, 56, 57, 68, 69}, msg::AskElvesAnimals},  // Mavis, cows, gorilla, Grog, walrus, wolf
    {{103}, msg::AskElvesMirror},
};

constexpr std::string_view kElvesAnyOther[5] = {msg::AskElvesAnyOther1, msg::AskElvesAnyOther2,
                                                msg::AskElvesAnyOther3, msg::AskElvesAnyOther4,
                                                msg::AskElvesAnyOther5};

// An elf glimpsed about town (the square, the lobby, the meadow) will not stop to talk.
bool ElfAboutTown() {
  int room = game.CurrentRoom;
  return room == 1 || room == 11 || room == 6;
}

}  // namespace

void ElvesAnswer(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kYitshak, chr::kElf})) return;
  if (q.addressee == chr::kElf && ElfAboutTown()) out.Say(msg::AskElvesRefusal);
  if (ElvesHere() && !out.SayByTopic(kElvesRows, q.topic)) out.Say(kElvesAnyOther[q.r]);
  if (ElvesHere() && q.topic == 5) world::NoteSight(Sight::HeardOfAlansCell);
}

}  // namespace kob::handlers::ask
