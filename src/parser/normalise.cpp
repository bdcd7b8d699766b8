// Normalisation of the typed line and the first word that the not-understood reply echoes.
#include "parser/normalise.h"

#include "core/state.h"

namespace kob::parser {
namespace {

constexpr char UpperCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
constexpr char LowerCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// The fifteen codes from the exclamation mark to the slash, hyphen and full stop included.
constexpr bool IsPunctuation(char c) {
  auto code = static_cast<unsigned char>(c);
  return code >= 33 && code <= 47;
}

}  // namespace

void TakeFirstWord() {
  play.FirstWord.Clear();
  play.EchoWord.Clear();
  for (char c : play.CommandLine.View()) {
    if (c == ' ' || play.FirstWord.size() == play.FirstWord.kCapacity) break;
    play.FirstWord += UpperCase(c);
    play.EchoWord += LowerCase(c);
  }
}

void NormaliseCommand(PString<255>& line) {
  std::string s = line.Str();
  // A deleted character's place is examined again, since it now holds the next one.
  std::size_t i = 0;
  while (i < s.size()) {
    s[i] = UpperCase(s[i]);
    bool doubleBlank = s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ';
    if (IsPunctuation(s[i]) || doubleBlank) {
      s.erase(i, 1);
    } else {
      ++i;
    }
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  line = s;
}

}  // namespace kob::parser
