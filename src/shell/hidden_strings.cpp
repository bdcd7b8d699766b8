// Decoding the two hidden strings: a substitution of the codes 64..91, then the scrambling.
#include "shell/hidden_strings.h"

#include <cctype>
#include <string>
#include <string_view>

#include "core/state.h"
#include "text/scramble.h"
#include "world/name_letters.h"

namespace kob::shell {
namespace {

// The stored forms: every character is a code from 64 to 91.
constexpr std::string_view kStoredTrollPassword = "KVDWRD@KWF@PDEX[WFD";
constexpr std::string_view kStoredAuthorLine = "NUC[@KNFQPPCZ";

// The substitution table: 64 gives the scrambled blank, 65..87 the letter table, and the
// last four the letters that the letter table leaves out or needs in upper case.
constexpr Table<char, 64, 91> kSubstitution = [] {
  Table<char, 64, 91> table{};
  table[64] = '#';
  for (int i = 1; i <= 23; ++i) table[64 + i] = NameLetters[i];
  table[88] = 'q';
  table[89] = 'y';
  table[90] = 'P';
  table[91] = 'V';
  return table;
}();

std::string Substitute(std::string_view stored) {
  std::string out;
  for (char c : stored) out += kSubstitution[static_cast<unsigned char>(c)];
  return out;
}

}  // namespace

PString<19> DecodeTrollPassword() {
  std::string word = Substitute(kStoredTrollPassword);
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return PString<19>(word);
}

PString<13> DecodeAuthorLine() {
  return PString<13>(ReverseShiftDown(Substitute(kStoredAuthorLine)));
}

void RebuildHiddenStrings() {
  run.TrollPassword = DecodeTrollPassword();
  run.AuthorLine = DecodeAuthorLine();
}

}  // namespace kob::shell
