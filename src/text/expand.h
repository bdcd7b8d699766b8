// Token expansion of packed text: fragment codes, `$` word tokens and `&` capital tokens.
//
// This file knows nothing of the game's own dictionaries, so that the packer (a build tool)
// can link it to check what it packs against the tables it is generating.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/pstring.h"

namespace kob::text {

inline constexpr unsigned char kWordMark = '$';      // `$` + word code: a dictionary word
inline constexpr unsigned char kCapitalMark = '&';   // `&` + fragment code: capitalised
inline constexpr unsigned char kFragmentBase = 123;  // the first fragment code
inline constexpr unsigned char kWordBase = '1';      // the first word code
inline constexpr std::size_t kFragmentCount = 133;   // codes 123..255
inline constexpr std::size_t kWordCount = 51;        // codes "1".."c"
inline constexpr std::size_t kExpandedCapacity = 255;

// The two dictionaries that packed text is read against: fragments[0] is code 123 and
// words[0] is code "1". A code beyond the end of its span stands for nothing.
struct Dictionaries {
  std::span<const std::string_view> fragments;
  std::span<const std::string_view> words;
};

// The expansion of one token as the expansion pass cuts it: the head (a fragment code, or
// `$` or `&` with its code) turned into dictionary text with its suffix, then the plain rest.
std::string ExpandToken(std::string_view token, const Dictionaries& dict);

// The length of the token that starts packed text s (0 only when s is empty).
std::size_t TokenLength(std::string_view s);

// Every token of s expanded and joined, however long the result; the packer measures it.
std::string ExpandUncut(std::string_view s, const Dictionaries& dict);

// The printer's working string: the expansion of s, keeping only its first 255 characters.
PString<kExpandedCapacity> Expand(std::string_view s, const Dictionaries& dict);

}  // namespace kob::text
