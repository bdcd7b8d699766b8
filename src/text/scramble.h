// The reversible line scrambling of the data file, the save file and a few stored words.
#pragma once

#include <string>
#include <string_view>

namespace kob {

// Small enough that no scrambled printable character (32..255) becomes a line end or the
// end-of-file code 26.
inline constexpr int kScrambleShift = 3;

// The string reversed, every code raised by kScrambleShift (modulo 256).
inline std::string ReverseShiftUp(std::string_view s) {
  std::string out(s.rbegin(), s.rend());
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) + kScrambleShift);
  return out;
}

// The string reversed, every code lowered by kScrambleShift (modulo 256).
inline std::string ReverseShiftDown(std::string_view s) {
  std::string out(s.rbegin(), s.rend());
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) - kScrambleShift);
  return out;
}

}  // namespace kob
