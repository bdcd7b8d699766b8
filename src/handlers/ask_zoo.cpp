// The answers of Lewis the walrus and Dodgson the wolf, two literary invalids at the zoo.
#include "handlers/ask_replies.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/ask_elves.h"
#include "kob/msg/ask_walrus.h"
#include "kob/msg/ask_wolf.h"
#include "platform/system.h"

namespace kob::handlers::ask {
namespace {

constexpr TopicRow kWalrusRows[] = {
    {{15, 27, 28, 69}, msg::AskWalrusAches, kAsks},  // pain, stomach, ache, the wolf
    {{18}, msg::AskWalrusZoo},
    {{116}, msg::AskWalrusMedicine, kAsks},
    {{128}, msg::AskWalrusTicket},
    {{78}, msg::AskWalrusSlide},
    {{54, 55, 56, 57, 59, 64, 129}, msg::AskWalrusAnimals},  // ... the rats, the elf, the pig
    {{90}, msg::AskWalrusTroll},
    {{123}, msg::AskWalrusTape},
    {{7, 8, 9, 10}, msg::AskWalrusTownsfolk},
    {{11}, msg::AskWalrusSex},
    {{38}, msg::AskWalrusWeasel},
};

constexpr std::string_view kWalrusAnyOther[3] = {msg::AskWalrusAnyOther1, msg::AskWalrusAnyOther2,
                                                 msg::AskWalrusAnyOther3};

constexpr TopicRow kWolfRows[] = {
    {{15, 27, 28}, msg::AskWolfAches},
    {{86}, msg::AskWolfWalls},
    {{2}, msg::AskElvesCaves},  // the elves say the same of the caves
    {{116}, msg::AskWolfMedicine},
    // The pig, the animals, the rats, the elf, the troll, the townsfolk, the weasel, the
    // ticket, the slide and the zoo all get one groan.
    {{129, 54, 55, 56, 57, 59, 64, 90, 7, 8, 9, 10, 11, 38, 128, 78, 18}, msg::AskWolfGroan},
};

// Two replies of his own, then three noises that say everything.
constexpr std::string_view kWolfAnyOther[5] = {msg::AskWolfAnyOther1, msg::AskWolfAnyOther2,
                                               msg::AskWolfUgh, msg::AskWolfUrr, msg::AskWolfOoo};

}  // namespace

void WalrusAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kWalrus}) || !WalrusAndWolfHere()) return;
  if (!out.SayByTopic(kWalrusRows, q.topic)) out.Say(kWalrusAnyOther[sys::Random(3)]);
}

void WolfAnswers(const Question& q, Replies& out) {
  if (!q.Addresses({chr::kWolf}) || !WalrusAndWolfHere()) return;
  if (!out.SayByTopic(kWolfRows, q.topic)) out.Say(kWolfAnyOther[q.r]);
}

}  // namespace kob::handlers::ask
