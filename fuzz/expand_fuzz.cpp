// Any bytes as packed text: the tokens cover the text exactly, the printer's cut expansion is
// the head of the whole one, text without codes stays as it is, and printing it never breaks.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text/expand.h"
#include "text/printer.h"

using namespace kob;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDirectory();
  fuzz::Console();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view packed(reinterpret_cast<const char*>(data), size);
  const text::Dictionaries dict = text::GameDictionaries();

  for (std::string_view rest = packed; !rest.empty();) {
    const std::size_t length = text::TokenLength(rest);
    if (length == 0 || length > rest.size()) fuzz::Require("a token of no length\n", "cutting");
    rest.remove_prefix(length);
  }
  const std::string whole = text::ExpandUncut(packed, dict);
  const std::string cut = text::Expand(packed, dict).Str();
  if (cut != whole.substr(0, text::kExpandedCapacity)) {
    fuzz::Require("the cut expansion is not the head of the whole\n", "expanding");
  }
  bool plain = true;
  for (unsigned char c : packed) plain = plain && c < 123 && c != '$' && c != '&';
  if (plain && whole != packed) fuzz::Require("plain text changed\n", "expanding");

  fuzz::Console().AnswerOnly();
  fuzz::Console().ClearTranscript();
  run.WrapColumn = static_cast<Byte>(size % 2 == 0 ? 70 : 80);
  run.LineCount = 0;
  con::Window(1, 2, con::kScreenWidth, con::kScreenHeight);
  con::GotoXY(1, con::kScreenHeight - 1);
  text::PrintLine(packed);
  return 0;
}
