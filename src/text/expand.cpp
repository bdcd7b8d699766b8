// Token expansion of packed text: cutting a packed string into tokens and expanding each.
#include "text/expand.h"

#include <cstdint>

namespace kob::text {
namespace {

using Byte = std::uint8_t;

constexpr Byte kSuffixFragment = 194;  // this fragment is always followed by an "e"

Byte At(std::string_view s, std::size_t i) {
  return static_cast<Byte>(s[i]);
}

bool IsFragmentCode(Byte b) {
  return b >= kFragmentBase;
}
bool IsMark(Byte b) {
  return b == kWordMark || b == kCapitalMark;
}
bool IsSeparator(Byte b) {
  return b == ' ' || b == '-';
}

// A dictionary entry by its code; a code outside the dictionary (a string that breaks the
// packer's rules) stands for nothing rather than for whatever lies past the table.
std::string_view Lookup(std::span<const std::string_view> entries, Byte base, Byte code) {
  if (code < base || code - base >= static_cast<int>(entries.size())) return {};
  return entries[code - base];
}

// The six word codes whose words run on past the eight characters of their entry.
std::string_view WordSuffix(Byte code) {
  switch (code) {
    case 'Z':
      return "een IV";
    case '[':
      return "und";
    case '\\':
      return "ghhhhh";
    case ']':
      return "y";
    case '`':
      return "e";
    case 'c':
      return " ";
    default:
      return {};
  }
}

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// `&` capitalises the first letter of the text from `start` on; a fragment that begins with a
// blank gets the letter after the blank capitalised as well, so " rest" becomes " Rest".
void Capitalise(std::string& text, std::size_t start) {
  if (start >= text.size()) return;
  bool leadingBlank = text[start] == ' ';
  text[start] = Upper(text[start]);
  if (leadingBlank && text.size() > start + 1) text[start + 1] = Upper(text[start + 1]);
}

// Appends fragment `code`, capitalised by `&` where `capital`; fragment 194 takes its "e".
void AppendFragment(std::string& out, Byte code, bool capital, const Dictionaries& dict) {
  const std::size_t start = out.size();
  out += Lookup(dict.fragments, kFragmentBase, code);
  if (capital) Capitalise(out, start);
  if (code == kSuffixFragment) out += 'e';
}

// Appends what one token stands for to `out`: a reply is expanded token by token into one
// string, without a string of its own for every token.
void AppendToken(std::string& out, std::string_view token, const Dictionaries& dict) {
  if (token.empty()) return;
  Byte head = At(token, 0);
  if (!IsFragmentCode(head) && !IsMark(head)) {
    out += token;
    return;
  }
  std::size_t headLength = IsFragmentCode(head) ? 1 : 2;
  if (headLength > token.size()) return;  // a lone mark at the end stands for nothing
  Byte code = At(token, headLength - 1);

  if (head == kWordMark) {
    out += Lookup(dict.words, kWordBase, code);
    out += WordSuffix(code);
  } else {
    AppendFragment(out, code, head == kCapitalMark, dict);
  }
  out += token.substr(headLength);
}

}  // namespace

std::string ExpandToken(std::string_view token, const Dictionaries& dict) {
  std::string text;
  AppendToken(text, token, dict);
  return text;
}

// A token grows one character at a time; after character i it ends at a blank or hyphen, at
// the end of s, before a mark, or before a fragment code unless i is the `&` that owns it.
std::size_t TokenLength(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsSeparator(At(s, i))) return i + 1;
    if (i + 1 == s.size()) return i + 1;
    Byte next = At(s, i + 1);
    if (IsMark(next)) return i + 1;
    if (IsFragmentCode(next) && At(s, i) != kCapitalMark) return i + 1;
  }
  return 0;
}

// The same as expanding token by token and joining the tokens, in one pass: the plain text
// between two codes goes over in one piece, however many tokens it holds.
std::string ExpandUncut(std::string_view s, const Dictionaries& dict) {
  std::string out;
  out.reserve(2 * s.size());  // packed prose is about half its plain size
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t plainEnd = i;
    while (plainEnd < s.size() && !IsFragmentCode(At(s, plainEnd)) && !IsMark(At(s, plainEnd))) {
      ++plainEnd;
    }
    out += s.substr(i, plainEnd - i);
    if (plainEnd == s.size()) break;
    i = plainEnd;
    const Byte head = At(s, i);
    if (IsFragmentCode(head)) {
      AppendFragment(out, head, false, dict);
      ++i;
      continue;
    }
    // A mark owns the byte after it as its code, unless that byte starts a token of its own
    // (a mark, or a fragment code after `$`): then, as at the very end, it stands for nothing.
    if (i + 1 == s.size()) break;
    const Byte code = At(s, i + 1);
    if (IsMark(code) || (IsFragmentCode(code) && head != kCapitalMark)) {
      ++i;
      continue;
    }
    if (head == kWordMark) {
      out += Lookup(dict.words, kWordBase, code);
      out += WordSuffix(code);
    } else {
      AppendFragment(out, code, true, dict);
    }
    i += 2;
  }
  return out;
}

PString<kExpandedCapacity> Expand(std::string_view s, const Dictionaries& dict) {
  return PString<kExpandedCapacity>(ExpandUncut(s, dict));  // cut on assignment
}

}  // namespace kob::text
