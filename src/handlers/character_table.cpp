// The character words: what a command must contain to name each of the 41, with the
// article its name takes in replies and whether HIM may stand for it afterwards. The
// display names are the dictionary's words 1..41, in this same order.
#include "handlers/character_table.h"

#include <array>

namespace kob::handlers {
namespace {

using enum Article;

// Match words that begin with a blank only match at the start of a word: SHELF is no elf,
// SEARCH no archway, PIRATE no rats.
constexpr std::array<CharacterWord, kCharacterCount> kCharacterWords{{
    {"POST", kA, true},      // 1 postman
    {"ALAN", kNone, true},   // 2 Alan
    {"GRIBB", kA, true},     // 3 Gribbley
    {"THIEF", kA, true},     // 4 Thief
    {"MAVIS", kNone, true},  // 5 Mavis
    {"COW", kB, true},       // 6 cows
    {"GORIL", kA, true},     // 7 gorilla
    {"GROG", kNone, true},   // 8 Grog
    {"PIRAT", kA, true},     // 9 pirate
    {" RAT", kB, true},      // 10 rats
    {"ERNIE", kNone, true},  // 11 Ernie
    {"MAN", kA, true},       // 12 man
    {"ATTEN", kNone, true},  // 13 Ernie, the attendant
    {"YITSH", kNone, true},  // 14 Yitshak
    {" ELF", kC, true},      // 15 elf
    {"SECUR", kA, true},     // 16 guard
    {"GUARD", kA, true},     // 17 guard
    {"TAILO", kA, true},     // 18 tailor
    {"WALRU", kA, true},     // 19 walrus
    {"WOLF", kA, true},      // 20 wolf
    {"TERMI", kA, true},     // 21 termite
    {"MURAL", kA, false},    // 22 mural
    {" LOO", kA, false},     // 23 loo
    {"TOILE", kA, false},    // 24 toilet
    {"PLANT", kA, false},    // 25 plant
    {"SIGN", kA, false},     // 26 sign
    {"TENT", kA, false},     // 27 tent
    {"SAFE", kA, false},     // 28 safe
    {"SLIDE", kA, false},    // 29 slide
    {"CHAIN", kB, false},    // 30 chains
    {"SEWAG", kB, false},    // 31 sewage
    {"SEWER", kA, false},    // 32 sewer
    {"LAKE", kA, false},     // 33 lake
    {"BANNE", kA, false},    // 34 banner
    {"HOLE", kA, false},     // 35 hole
    {"ROCK", kB, false},     // 36 rock
    {"WALL", kB, false},     // 37 walls
    {" ARCH", kC, false},    // 38 archway
    {"ANEMO", kC, true},     // 39 anemone: it waves back, so HIM may mean it
    {"BUTTO", kA, false},    // 40 button
    {"TROLL", kA, true},     // 41 troll
}};

}  // namespace

const CharacterWord& CharacterWordOf(int character) {
  return kCharacterWords.at(static_cast<std::size_t>(character - 1));
}

}  // namespace kob::handlers
