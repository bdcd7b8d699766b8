// The rude words that earn a retort, and the seven retorts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kob::parser {

// A rude word as stored: our own ten are kept scrambled (ReverseShiftUp) so that no plain
// copy of them sits in the program; the two plain ones are the names of rival games.
struct AbuseWord {
  std::string_view stored;
  bool scrambled;
};

// In test order: five of four letters and one of six, the two plain words, then two of four
// and two of seven letters.
inline constexpr std::array<AbuseWord, 12> AbuseWords{{
    {"HVUD", true},
    {"SDUF", true},
    {"QPDG", true},
    {"VVLS", true},
    {"WLKV", true},
    {"UHJJXE", true},
    {"INFOCOM", false},
    {"ZORK", false},
    {"NQDZ", true},
    {"IIDQ", true},
    {"NFROORE", true},
    {"GUDWVDE", true},
}};

// The word as the command would contain it, unscrambled just for the test.
std::string AbuseWordText(const AbuseWord& word);

// True when any rude word occurs in CommandLine, even inside a longer word.
bool ContainsRudeWord();

// One of the seven retorts at random: Handled := its number (1 to 7). Returns true for the
// two retorts that ask the player a question (3 and 7).
bool Retort();

}  // namespace kob::parser
