// A typed line as the prompt's own words: the first word in capitals, and whether more follows.
#include "text/typed_word.h"

namespace kob::text {
namespace {

bool Closing(char c) {
  return c == ' ' || c == '.' || c == '!';
}

}  // namespace

TypedWord FirstTypedWord(std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  while (!line.empty() && Closing(line.back())) line.remove_suffix(1);
  const std::size_t blank = line.find(' ');
  std::string_view first = line.substr(0, blank);
  while (!first.empty() && Closing(first.back())) first.remove_suffix(1);
  TypedWord typed{std::string(first), blank != std::string_view::npos};
  for (char& c : typed.word) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return typed;
}

bool IsTypedAlone(std::string_view line, std::string_view capitals) {
  const TypedWord typed = FirstTypedWord(line);
  return !typed.more && typed.word == capitals;
}

}  // namespace kob::text
