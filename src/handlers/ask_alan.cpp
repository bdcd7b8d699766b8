// Alan's answers: a know-all with an opinion on everything, right about one time in three.
#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_alan.h"
#include "parser/word_tests.h"
#include "world/met.h"

namespace kob::handlers::ask {
namespace {

// Tried top to bottom; the first row that lists the topic answers.
constexpr TopicRow kAlanRows[] = {
    {{1, 36}, msg::AskAlanIbbers},
    {{2}, msg::AskAlanCaves},
    {{3, 4}, msg::AskAlanSpondo},
    {{5}, msg::AskAlanInvoices},
    {{7, 8}, msg::AskAlanMayor},
    {{9, 10}, msg::AskAlanTesk},
    {{11}, msg::AskAlanSex},
    {{12, 13}, msg::AskAlanSpindlecrotch},
    {{14}, msg::AskAlanPassword},
    {{15, 27, 28}, msg::AskAlanAches},
    {{16, 19, 20}, msg::AskAlanColours},
    {{17}, msg::AskAlanChurch},
    {{18}, msg::AskAlanZoo},
    {{21, 22}, msg::AskAlanMurder},
    {{23}, msg::AskAlanCraft},
    {{24, 25, 91}, msg::AskAlanRose, kAsks},  // Petals, Rose, and her carnation
    {{26}, msg::AskAlanHypnotism},
    {{34}, msg::AskAlanJumper},
    {{37}, msg::AskAlanBeard},
    {{38}, msg::AskAlanWeasel},
    {{40}, msg::AskAlanBeach},
    {{41, 42}, msg::AskAlanAudit},
    {{45, 46}, msg::AskAlanMusic},
    {{49}, msg::AskAlanEscape},
    {{53}, msg::AskAlanThief},
    {{54, 55, 56, 57, 68, 69}, msg::AskAlanAnimals},  // Mavis, cows, gorilla, Grog, walrus, wolf
    {{58, 32}, msg::AskAlanPirate},                   // the pirate, treasure
    {{59}, msg::AskAlanRats},
    {{63, 64}, msg::AskAlanElves},  // Yitshak, elf
    {{72, 73}, msg::AskAlanLoo},    // loo, toilet
    {{79}, msg::AskAlanChains},
    {{89}, msg::AskAlanButton},
    {{90}, msg::AskAlanTroll},
    {{47, 132, 131, 119, 106}, msg::AskAlanReading},  // library, book, parcel, paper, telegram
    {{29, 31}, msg::AskAlanCell},
    {{30}, msg::AskAlanPolice},
    {{103}, msg::AskAlanMirror},
    {{123}, msg::AskAlanTape},
    {{50}, msg::AskAlanPostman},         // the postman, whom he talks of often
    {{43, 44}, msg::AskAlanForcefield},  // he names it among Tesk's works
    {{122}, msg::AskAlanCheese},         // the cheese, and his festival
};

constexpr std::string_view kAlanAnyOther[5] = {msg::AskAlanAnyOther1, msg::AskAlanAnyOther2,
                                               msg::AskAlanAnyOther3, msg::AskAlanAnyOther4,
                                               msg::AskAlanAnyOther5};

// The obstacles that Alan's answer shows the player: his cell and its magic word, the church
// that still rings under the sea, the postman's sack.
void NoteWhatAlanToldOf(int topic) {
  if (topic == 5 || topic == 29 || topic == 31 || topic == 49)
    world::NoteSight(Sight::HeardOfAlansCell);
  if (topic == 17) world::NoteSight(Sight::HeardTheDrownedBell);
  if (topic == 50) world::NoteSight(Sight::PostmanWanted);
}

}  // namespace

void AlanAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kAlan, chr::kGribbley}) || !AlanHere()) return;
  int topic = q.topic;
  // To Alan the craft is the thing that came down with a crash.
  if (parser::CommandContains("CRASH") || parser::CommandContains("BASH")) topic = 23;
  if (!out.SayByTopic(kAlanRows, topic)) out.Say(kAlanAnyOther[q.r]);
  NoteWhatAlanToldOf(topic);
}

}  // namespace kob::handlers::ask
