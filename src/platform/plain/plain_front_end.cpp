// The plain front end: lines out, lines in, pauses that pass at once.
#include "platform/plain/plain_front_end.h"

#include <optional>

#include "platform/console.h"
#include "platform/cp437.h"

namespace kob::con {
namespace {

constexpr std::uint8_t kFirstPrintable = 32, kDelete = 127;

Key Plain(char c) {
  return Key{static_cast<std::uint8_t>(c), 0};
}

// The length of the UTF-8 sequence that starts with `lead`, or 0 when no sequence starts so.
int SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes the sequence of `length` bytes at `at`; nothing when it is malformed (a missing
// continuation byte, an overlong form, a surrogate).
std::optional<char32_t> Decode(std::string_view text, std::size_t at, int length) {
  if (at + length > text.size()) return std::nullopt;
  auto lead = static_cast<std::uint8_t>(text[at]);
  if (length == 1) return lead;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    auto next = static_cast<std::uint8_t>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || code > 0x10FFFF) return std::nullopt;
  if (code >= 0xD800 && code <= 0xDFFF) return std::nullopt;
  return code;
}

}  // namespace

std::string InputLineToCp437(std::string_view utf8, bool& malformed, bool& unshowable) {
  malformed = false;
  unshowable = false;
  std::string bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    int length = SequenceLength(static_cast<std::uint8_t>(utf8[at]));
    std::optional<char32_t> code = length > 0 ? Decode(utf8, at, length) : std::nullopt;
    if (!code) {
      malformed = true;
      ++at;  // the odd byte goes; whatever follows is judged afresh
      continue;
    }
    at += length;
    if (*code < kFirstPrintable || *code == kDelete) continue;
    if (*code < 0x80) {
      bytes += static_cast<char>(*code);
    } else if (auto byte = UnicodeToCp437(*code)) {
      bytes += static_cast<char>(*byte);
    } else {
      unshowable = true;
    }
  }
  return bytes;
}

PlainFrontEnd::PlainFrontEnd(std::FILE* in, std::FILE* out, bool echo)
    : in_(in), out_(out), echo_(echo), lines_([this](std::string_view text) { Output(text); }) {
  Install(this);
  AddTap(&lines_);
}

PlainFrontEnd::~PlainFrontEnd() {
  RemoveTap(&lines_);
  if (Installed() == this) Install(nullptr);
}

void PlainFrontEnd::Finish() {
  lines_.Finish(ActiveScreen());
  std::fflush(out_);
}

Key PlainFrontEnd::ReadKey() {
  if (use_ == KeyUse::kPause) return Plain(key::kEnter);  // nobody need be asked
  if (waiting_.empty()) ReadInputLine();
  Key key = waiting_.front();
  waiting_.pop_front();
  return key;
}

// Shows what is asked, reads one line and queues its keys for the reads to come.
void PlainFrontEnd::ReadInputLine() {
  lines_.ShowUnfinished(ActiveScreen());
  std::fflush(out_);
  std::string raw;
  int c = 0;
  while ((c = std::fgetc(in_)) != EOF && c != '\n') {
    if (raw.size() < kLongestLine) raw += static_cast<char>(c);
  }
  if (c == EOF && raw.empty()) throw InputEnded();
  ++lineNumber_;
  bool malformed = false, unshowable = false;
  std::string line = InputLineToCp437(raw, malformed, unshowable);
  if (malformed) {
    std::fprintf(stderr,
                 "molverane-kob: line %d of the input is not all UTF-8; the odd bytes were "
                 "left out\n",
                 lineNumber_);
  }
  if (use_ == KeyUse::kChoice) {
    std::size_t first = line.find_first_not_of(' ');
    line = first == std::string::npos ? std::string() : line.substr(first, 1);
  }
  // A terminal has shown the line as it was typed. Otherwise the line editor's row shows the
  // command as the game took it (cut to its length) when the row ends; only a choice, which
  // the game does not show, is shown here.
  if (!echo_) {
    lines_.Answered(line);
  } else if (use_ == KeyUse::kChoice) {
    Output(Cp437ToUtf8(line) + "\n");
    lines_.Answered(line);
  }
  for (char byte : line) waiting_.push_back(Plain(byte));
  if (use_ == KeyUse::kTyping && unshowable) waiting_.push_back(Key{0, scan::kUnshowable});
  if (use_ == KeyUse::kTyping || line.empty()) waiting_.push_back(Plain(key::kEnter));
}

void PlainFrontEnd::Output(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), out_);
}

}  // namespace kob::con
