// Code page 437, the character set of the game's screen, and its Unicode equivalents.
//
// The screen model and the game hold bytes; only the front ends turn them into Unicode for a
// terminal or a readable test assertion, and turn typed Unicode letters back into bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kob::con {

// The glyph that a byte shows: box-drawing, block and accented characters above 127, the
// small symbols (smiley, arrows, card suits) below 32. Byte 0 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The byte that shows `code`, if code page 437 has one among the printable characters
// (32..126 and 128..255); control symbols below 32 are not typed keys.
std::optional<std::uint8_t> UnicodeToCp437(char32_t code);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t code);

// Bytes of code page 437 as UTF-8 text.
std::string Cp437ToUtf8(std::string_view bytes);
// The same, appended to `out`.
void AppendCp437AsUtf8(std::string& out, std::string_view bytes);

}  // namespace kob::con
