// Browser keys: every key the editor knows arrives as the game's code, and the browser keeps
// the combinations that are its own.
#include "platform/web/browser_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/console.h"

namespace kob::con {
namespace {

constexpr Key Plain(int code) {
  return Key{static_cast<std::uint8_t>(code), 0};
}
constexpr Key Extended(char scan) {
  return Key{0, static_cast<std::uint8_t>(scan)};
}

struct Case {
  const char* key;
  Modifiers held;
  std::optional<Key> expected;
};

TEST(BrowserKeysTest, EveryKeyOfTheGameAndNothingElse) {
  const Modifiers none, ctrl{true, false, false}, alt{false, true, false}, meta{false, false, true};
  const std::vector<Case> cases = {
      // The editor's keys.
      {"ArrowUp", none, Extended(scan::kUp)},
      {"ArrowDown", none, Extended(scan::kDown)},
      {"ArrowLeft", none, Extended(scan::kLeft)},
      {"ArrowRight", none, Extended(scan::kRight)},
      {"Home", none, Extended(scan::kHome)},
      {"End", none, Extended(scan::kEnd)},
      {"Insert", none, Extended(scan::kInsert)},
      {"Delete", none, Extended(scan::kDelete)},
      {"F1", none, Extended(scan::kF1)},
      {"F10", none, Extended(scan::kF10)},
      {"ArrowLeft", ctrl, Extended(scan::kCtrlLeft)},
      {"ArrowRight", ctrl, Extended(scan::kCtrlRight)},
      {"Backspace", none, Plain(8)},
      {"Enter", none, Plain(13)},
      {"Escape", none, Plain(27)},
      {"Esc", none, Plain(27)},
      {"Tab", none, Plain(9)},
      // Typed characters, with Shift already in the event's value.
      {"a", none, Plain('a')},
      {"A", none, Plain('A')},
      {" ", none, Plain(' ')},
      {"Spacebar", none, Plain(' ')},
      {"~", none, Plain('~')},
      {"\xC3\xA9", none, Plain(130)},  // e acute
      {"\xC2\xA3", none, Plain(156)},  // the pound sign
      // Not in the game's letters: the key that says a letter was left out.
      {"\xE2\x82\xAC", none, Extended(scan::kUnshowable)},      // the euro sign
      {"\xF0\x9F\x98\x80", none, Extended(scan::kUnshowable)},  // an emoji
      {"\xD0\x96", none, Extended(scan::kUnshowable)},          // a Cyrillic letter
      // Keys without a character, and broken values.
      {"Shift", none, std::nullopt},
      {"F5", none, std::nullopt},
      {"F12", none, std::nullopt},
      {"PageUp", none, std::nullopt},
      {"", none, std::nullopt},
      {"\xC3", none, std::nullopt},
      {"ab", none, std::nullopt},
      // Combinations that belong to the browser or the system.
      {"c", ctrl, std::nullopt},
      {"ArrowUp", ctrl, std::nullopt},
      {"F1", ctrl, std::nullopt},
      {"ArrowLeft", alt, std::nullopt},
      {"a", alt, std::nullopt},
      {"a", meta, std::nullopt},
      {"ArrowRight", meta, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(TranslateBrowserKey(c.key, c.held), c.expected);
  }
}

}  // namespace
}  // namespace kob::con
