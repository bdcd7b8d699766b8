// The keys of a browser's keyboard events as the game reads them.
#include "platform/web/browser_keys.h"

#include <array>
#include <string_view>

#include "platform/console.h"
#include "platform/cp437.h"

namespace kob::con {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr Key Plain(char code) {
  return Key{static_cast<std::uint8_t>(code), 0};
}
constexpr Key Extended(char scan) {
  return Key{0, static_cast<std::uint8_t>(scan)};
}

// The named keys of the editor, the pager and the questions, by their event names.
constexpr std::array kNamedKeys = {
    NamedKey{"Enter", Plain(key::kEnter)},         NamedKey{"Tab", Plain(key::kTab)},
    NamedKey{"Backspace", Plain(key::kBackspace)}, NamedKey{"Escape", Plain(key::kEscape)},
    NamedKey{"Esc", Plain(key::kEscape)},          NamedKey{"Spacebar", Plain(' ')},
    NamedKey{"F1", Extended(scan::kF1)},           NamedKey{"F10", Extended(scan::kF10)},
    NamedKey{"Home", Extended(scan::kHome)},       NamedKey{"End", Extended(scan::kEnd)},
    NamedKey{"ArrowUp", Extended(scan::kUp)},      NamedKey{"ArrowDown", Extended(scan::kDown)},
    NamedKey{"ArrowLeft", Extended(scan::kLeft)},  NamedKey{"ArrowRight", Extended(scan::kRight)},
    NamedKey{"Insert", Extended(scan::kInsert)},   NamedKey{"Delete", Extended(scan::kDelete)},
};

// The one code point that `text` holds in UTF-8, or nothing for anything else (a named key
// such as "Shift", an empty value, or a broken sequence).
std::optional<char32_t> SingleCodePoint(std::string_view text) {
  if (text.empty()) return std::nullopt;
  auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
  if (text.size() != length || (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4))) return std::nullopt;
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  return code;
}

}  // namespace

std::optional<Key> TranslateBrowserKey(std::string_view name, Modifiers held) {
  if (held.alt || held.meta) return std::nullopt;
  if (held.ctrl) {
    if (name == "ArrowLeft") return Extended(scan::kCtrlLeft);
    if (name == "ArrowRight") return Extended(scan::kCtrlRight);
    return std::nullopt;
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  std::optional<char32_t> code = SingleCodePoint(name);
  if (!code) return std::nullopt;
  if (*code >= 32 && *code < 127) return Plain(static_cast<char>(*code));
  if (auto byte = UnicodeToCp437(*code)) return Key{*byte, 0};
  return Extended(scan::kUnshowable);  // a letter that the game's character set does not have
}

}  // namespace kob::con
