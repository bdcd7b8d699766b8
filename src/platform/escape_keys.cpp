// Escape sequences of the usual terminals, and a reader that takes any sequence whole.
#include "platform/escape_keys.h"

#include <array>
#include <vector>

#include "platform/console.h"

namespace kob::con {
namespace {

constexpr char kEsc = 27;

constexpr Key Extended(char scan) {
  return Key{0, static_cast<std::uint8_t>(scan)};
}
constexpr Key Typed(char c) {
  return Key{static_cast<std::uint8_t>(c), 0};
}

constexpr Key kUp = Extended(scan::kUp), kDown = Extended(scan::kDown);
constexpr Key kLeft = Extended(scan::kLeft), kRight = Extended(scan::kRight);
constexpr Key kHome = Extended(scan::kHome), kEnd = Extended(scan::kEnd);
constexpr Key kInsert = Extended(scan::kInsert), kDelete = Extended(scan::kDelete);
constexpr Key kF1 = Extended(scan::kF1), kF10 = Extended(scan::kF10);
constexpr Key kCtrlLeft = Extended(scan::kCtrlLeft), kCtrlRight = Extended(scan::kCtrlRight);

constexpr const char* kXterm = "xterm, VTE";
constexpr const char* kXtermApp = "xterm, VTE, tmux, screen (cursor keys in application mode)";
constexpr const char* kVt220 = "tmux, screen, Linux console, xterm's VT220 keys, PuTTY";
constexpr const char* kRxvt = "rxvt";
constexpr const char* kLinux = "Linux console";
constexpr const char* kOld = "older xterm and PuTTY";

constexpr KeySequence kKnown[] = {
    // The arrows: normal cursor mode, then application mode (which keypad mode turns on).
    {"\033[A", kUp, "xterm, VTE, tmux, screen, rxvt, Linux console"},
    {"\033[B", kDown, "xterm, VTE, tmux, screen, rxvt, Linux console"},
    {"\033[C", kRight, "xterm, VTE, tmux, screen, rxvt, Linux console"},
    {"\033[D", kLeft, "xterm, VTE, tmux, screen, rxvt, Linux console"},
    {"\033OA", kUp, kXtermApp},
    {"\033OB", kDown, kXtermApp},
    {"\033OC", kRight, kXtermApp},
    {"\033OD", kLeft, kXtermApp},
    // Home and End in their four forms.
    {"\033[H", kHome, kXterm},
    {"\033[F", kEnd, kXterm},
    {"\033OH", kHome, kXtermApp},
    {"\033OF", kEnd, kXtermApp},
    {"\033[1~", kHome, kVt220},
    {"\033[4~", kEnd, kVt220},
    {"\033[7~", kHome, kRxvt},
    {"\033[8~", kEnd, kRxvt},
    // The editing keys, alike nearly everywhere.
    {"\033[2~", kInsert, "xterm, VTE, tmux, screen, rxvt, Linux console"},
    {"\033[3~", kDelete, "xterm, VTE, tmux, screen, rxvt, Linux console"},
    // F1 and F10.
    {"\033OP", kF1, "xterm, VTE, tmux, screen"},
    {"\033[11~", kF1, "rxvt, xterm's VT220 keys, PuTTY"},
    {"\033[[A", kF1, kLinux},
    {"\033[21~", kF10, "xterm, VTE, tmux, screen, rxvt, Linux console"},
    // Ctrl+Left and Ctrl+Right.
    {"\033[1;5D", kCtrlLeft, "xterm, VTE, tmux"},
    {"\033[1;5C", kCtrlRight, "xterm, VTE, tmux"},
    {"\033Od", kCtrlLeft, kRxvt},
    {"\033Oc", kCtrlRight, kRxvt},
    {"\033[5D", kCtrlLeft, kOld},
    {"\033[5C", kCtrlRight, kOld},
    {"\033O5D", kCtrlLeft, kOld},
    {"\033O5C", kCtrlRight, kOld},
    // The numeric keypad in application mode types what is written on its keys.
    {"\033OM", Typed(key::kEnter), "xterm, VTE, rxvt (keypad Enter)"},
    {"\033Oj", Typed('*'), kXterm},
    {"\033Ok", Typed('+'), kXterm},
    {"\033Om", Typed('-'), kXterm},
    {"\033On", Typed('.'), kXterm},
    {"\033Oo", Typed('/'), kXterm},
    {"\033Op", Typed('0'), kXterm},
    {"\033Oq", Typed('1'), kXterm},
    {"\033Or", Typed('2'), kXterm},
    {"\033Os", Typed('3'), kXterm},
    {"\033Ot", Typed('4'), kXterm},
    {"\033Ou", Typed('5'), kXterm},
    {"\033Ov", Typed('6'), kXterm},
    {"\033Ow", Typed('7'), kXterm},
    {"\033Ox", Typed('8'), kXterm},
    {"\033Oy", Typed('9'), kXterm},
};

bool IsParameter(char c) {
  return c >= 0x30 && c <= 0x3F;
}
bool IsIntermediate(char c) {
  return c >= 0x20 && c <= 0x2F;
}
bool IsFinal(char c) {
  return c >= 0x40 && c <= 0x7E;
}

// The numbers of a parameter string such as "1;5"; an empty one counts as 1. A private
// marker (<, =, >, ?) makes it something other than a key: a terminal's answer or a report.
std::optional<std::vector<int>> Numbers(std::string_view parameters) {
  std::vector<int> numbers{0};
  for (char c : parameters) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (numbers.back() < 1000) numbers.back() = numbers.back() * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  for (int& number : numbers) {
    if (number == 0) number = 1;
  }
  return numbers;
}

// A key's modifier number as xterm sends it is 1 + Shift 1 + Alt 2 + Ctrl 4. Ctrl or Alt with
// Left or Right jumps to an end of the line, as Ctrl+Left and Ctrl+Right do (Alt is the word
// jump of some desktops).
bool JumpsAWord(int modifier) {
  return modifier >= 2 && ((modifier - 1) & 6) != 0;
}

// An arrow, Home, End or F1 by its final letter (Esc [ or Esc O, then the modifier if any).
std::optional<Key> LetterKey(char final, int modifier) {
  switch (final) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return JumpsAWord(modifier) ? kCtrlRight : kRight;
    case 'D':
      return JumpsAWord(modifier) ? kCtrlLeft : kLeft;
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    case 'P':
      return kF1;
    default:
      return std::nullopt;
  }
}

// Esc [ number ~ (or rxvt's ^, $ and @ for the same key with Ctrl, Shift or both).
std::optional<Key> NumberedKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return kHome;
    case 4:
    case 8:
      return kEnd;
    case 2:
      return kInsert;
    case 3:
      return kDelete;
    case 11:
      return kF1;
    case 21:
      return kF10;
    default:
      return std::nullopt;
  }
}

// rxvt's Shift+arrows, Esc [ a to Esc [ d.
std::optional<Key> RxvtShiftedArrow(char final) {
  constexpr std::array<Key, 4> arrows{kUp, kDown, kRight, kLeft};
  return arrows[final - 'a'];
}

std::optional<Key> ControlSequenceKey(std::string_view parameters, char final) {
  std::optional<std::vector<int>> numbers = Numbers(parameters);
  if (!numbers) return std::nullopt;
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    return NumberedKey(numbers->front());
  }
  if (final >= 'a' && final <= 'd') {
    return parameters.empty() ? RxvtShiftedArrow(final) : std::nullopt;
  }
  // Esc [ 1 ; 5 D names its modifier second; the older Esc [ 5 D first and alone.
  int modifier = numbers->size() >= 2 ? (*numbers)[1] : parameters.empty() ? 1 : numbers->front();
  return LetterKey(final, modifier);
}

// Esc O and a letter: the application-mode keys, rxvt's Ctrl+arrows and the keypad.
std::optional<Key> ShiftThreeKey(std::string_view parameters, char final) {
  std::optional<std::vector<int>> numbers = Numbers(parameters);
  if (!numbers) return std::nullopt;
  if (final == 'a') return kUp;
  if (final == 'b') return kDown;
  if (final == 'c') return kCtrlRight;
  if (final == 'd') return kCtrlLeft;
  if (final == 'M') return Typed(key::kEnter);
  if (final >= 'p' && final <= 'y') return Typed(static_cast<char>('0' + (final - 'p')));
  constexpr std::string_view kKeypadSigns = "*+,-./";  // Esc O j to Esc O o
  if (final >= 'j' && final <= 'o') return Typed(kKeypadSigns[final - 'j']);
  return LetterKey(final, numbers->back());
}

// Esc [ (or Esc O when `shiftThree`), parameters, intermediates, one final byte.
EscapeSequence ReadControlSequence(std::string_view bytes, bool shiftThree) {
  std::size_t i = 2;
  if (!shiftThree && i < bytes.size() && bytes[i] == '[') {
    // The Linux console's F1 to F5: Esc [ [ A to Esc [ [ E.
    if (i + 1 >= bytes.size()) return {};
    return {i + 2, bytes[i + 1] == 'A' ? std::optional<Key>(kF1) : std::nullopt};
  }
  while (i < bytes.size() && IsParameter(bytes[i])) ++i;
  const std::string_view parameters = bytes.substr(2, i - 2);
  // rxvt ends Shift+Home and its kin with a $, which elsewhere would lead on to a final byte.
  if (!shiftThree && i < bytes.size() && bytes[i] == '$' && !parameters.empty()) {
    return {i + 1, ControlSequenceKey(parameters, '$')};
  }
  while (i < bytes.size() && IsIntermediate(bytes[i])) ++i;
  const bool plain = i == 2 + parameters.size();
  if (i >= bytes.size()) return {};
  if (!IsFinal(bytes[i])) return {i + 1, std::nullopt};  // broken off: taken up to here
  const char final = bytes[i];
  if (!plain) return {i + 1, std::nullopt};
  return {i + 1,
          shiftThree ? ShiftThreeKey(parameters, final) : ControlSequenceKey(parameters, final)};
}

}  // namespace

std::span<const KeySequence> KnownKeySequences() {
  return kKnown;
}

EscapeSequence ReadEscapeSequence(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != kEsc) return {};
  switch (bytes[1]) {
    case kEsc: {
      // Alt with a key that sends a sequence of its own: that key.
      EscapeSequence inner = ReadEscapeSequence(bytes.substr(1));
      if (inner.length == 0) return {};
      return {inner.length + 1, inner.key};
    }
    case '[':
      return ReadControlSequence(bytes, false);
    case 'O':
      return ReadControlSequence(bytes, true);
    default:
      return {2, std::nullopt};  // Alt with a key: nothing the game uses
  }
}

}  // namespace kob::con
