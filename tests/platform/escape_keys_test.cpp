// The escape sequences of the usual terminals: each read whole as the key it stands for, and
// any other sequence read whole as nothing, so that no Esc and no stray letters leak out.
#include "platform/escape_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "platform/console.h"

namespace kob::con {
namespace {

Key Ext(char scan) {
  return Key{0, static_cast<std::uint8_t>(scan)};
}
Key Char(char c) {
  return Key{static_cast<std::uint8_t>(c), 0};
}

std::string Shown(std::string_view bytes) {
  std::string shown;
  for (char c : bytes) shown += c == 27 ? std::string("Esc ") : std::string(1, c) + " ";
  return shown;
}

// Every sequence of the table reads as its key, and no shorter part of it is taken for a
// whole one: the reader would otherwise stop early and leave the rest as typed letters.
TEST(EscapeKeysTest, EveryKnownSequenceReadsWholeAsItsKey) {
  ASSERT_FALSE(KnownKeySequences().empty());
  for (const KeySequence& known : KnownKeySequences()) {
    SCOPED_TRACE(Shown(known.bytes));
    EscapeSequence read = ReadEscapeSequence(known.bytes);
    EXPECT_EQ(read.length, known.bytes.size());
    EXPECT_EQ(read.key, std::optional<Key>(known.key));
    for (std::size_t length = 1; length < known.bytes.size(); ++length) {
      EXPECT_EQ(ReadEscapeSequence(known.bytes.substr(0, length)).length, 0u) << length;
    }
  }
}

// curses refuses a sequence that is the beginning of another one it knows.
TEST(EscapeKeysTest, NoKnownSequenceBeginsAnother) {
  std::set<std::string_view> seen;
  for (const KeySequence& a : KnownKeySequences()) {
    EXPECT_TRUE(seen.insert(a.bytes).second) << "twice: " << Shown(a.bytes);
    for (const KeySequence& b : KnownKeySequences()) {
      if (a.bytes != b.bytes) {
        EXPECT_FALSE(b.bytes.starts_with(a.bytes)) << Shown(a.bytes) << "/ " << Shown(b.bytes);
      }
    }
  }
}

TEST(EscapeKeysTest, SequencesOutsideTheTableAreTakenWholeForTheirKeyOrForNothing) {
  const std::optional<Key> none;
  struct Case {
    std::string_view bytes;
    std::size_t length;  // 0: it could still go on
    std::optional<Key> key;
  } cases[] = {
      // The game's keys with modifiers, as xterm, VTE and tmux send them.
      {"\033[1;2H", 6, Ext(scan::kHome)},      // Shift+Home
      {"\033[1;5F", 6, Ext(scan::kEnd)},       // Ctrl+End
      {"\033[1;3A", 6, Ext(scan::kUp)},        // Alt+Up
      {"\033[1;2D", 6, Ext(scan::kLeft)},      // Shift+Left
      {"\033[1;6D", 6, Ext(scan::kCtrlLeft)},  // Ctrl+Shift+Left
      {"\033[1;7C", 6, Ext(scan::kCtrlRight)},
      {"\033[1;8C", 6, Ext(scan::kCtrlRight)},
      {"\033[1;3C", 6, Ext(scan::kCtrlRight)},  // Alt+Right jumps as Ctrl+Right does
      {"\033[1;3D", 6, Ext(scan::kCtrlLeft)},
      {"\033[1;2C", 6, Ext(scan::kRight)},  // Shift+Right does not
      {"\033[3;5~", 6, Ext(scan::kDelete)},
      {"\033[2;2~", 6, Ext(scan::kInsert)},
      {"\033[21;2~", 7, Ext(scan::kF10)},
      {"\033[1;2P", 6, Ext(scan::kF1)},
      {"\033O2P", 4, Ext(scan::kF1)},
      // rxvt's modifiers: ^ Ctrl, $ Shift, @ both; lower-case arrows.
      {"\033[7^", 4, Ext(scan::kHome)},
      {"\033[8$", 4, Ext(scan::kEnd)},
      {"\033[3@", 4, Ext(scan::kDelete)},
      {"\033[11^", 5, Ext(scan::kF1)},
      {"\033[a", 3, Ext(scan::kUp)},
      {"\033[d", 3, Ext(scan::kLeft)},
      {"\033Oa", 3, Ext(scan::kUp)},
      // Alt with a key that has a sequence of its own, as rxvt sends it.
      {"\033\033[A", 4, Ext(scan::kUp)},
      {"\033\033[1~", 5, Ext(scan::kHome)},
      {"\033\033OP", 4, Ext(scan::kF1)},
      // Keys the game has no use for: taken whole, as nothing.
      {"\033[5~", 4, none},    // Page Up
      {"\033[6;5~", 6, none},  // Ctrl+Page Down
      {"\033[15~", 5, none},   // F5
      {"\033[24;2~", 7, none},
      {"\033OQ", 3, none},  // F2
      {"\033[[B", 4, none},
      {"\033[E", 3, none},  // the keypad's 5
      {"\033[G", 3, none},
      {"\033OE", 3, none},
      {"\033[Z", 3, none},        // Shift+Tab
      {"\033[200~", 6, none},     // pasting begins
      {"\033[I", 3, none},        // the window gains the focus
      {"\033[27;5;9~", 9, none},  // Ctrl+Tab in xterm's other-keys mode
      {"\033[9;5u", 6, none},     // and in the newer form
      // Answers and reports that look like keys are not keys.
      {"\033[?62;22c", 9, none},
      {"\033[>1;2c", 7, none},
      {"\033[12;40R", 8, none},
      {"\033[<0;10;5M", 10, none},
      {"\033[1$", 4, Ext(scan::kHome)},
      {"\033[0 q", 5, none},  // an intermediate byte makes it something else
      // Alt with a letter or a sign: two bytes, nothing.
      {"\033x", 2, none},
      {"\033X", 2, none},
      {"\033 ", 2, none},
      {"\033\x80", 2, none},
      // A sequence stops at its final byte; what follows is typed.
      {"\033[1~look", 4, Ext(scan::kHome)},
      {"\033OHx", 3, Ext(scan::kHome)},
      {"\033xy", 2, none},
      // Broken off by a byte that no sequence holds: taken up to it.
      {"\033[1\r", 4, none},
      // Still going on.
      {"\033", 0, none},
      {"\033[", 0, none},
      {"\033O", 0, none},
      {"\033[1", 0, none},
      {"\033[1;5", 0, none},
      {"\033[[", 0, none},
      {"\033\033", 0, none},
      {"\033\033[", 0, none},
      // Not an escape sequence at all.
      {"", 0, none},
      {"x[A", 0, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.bytes));
    EscapeSequence read = ReadEscapeSequence(c.bytes);
    EXPECT_EQ(read.length, c.length);
    EXPECT_EQ(read.key, c.key);
  }
}

// The keypad in application mode types what its keys show.
TEST(EscapeKeysTest, TheApplicationKeypadTypesItsDigitsAndSigns) {
  const std::string_view keys = "0123456789";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string bytes = "\033O";
    bytes += static_cast<char>('p' + i);
    EXPECT_EQ(ReadEscapeSequence(bytes).key, std::optional<Key>(Char(keys[i]))) << bytes;
  }
  EXPECT_EQ(ReadEscapeSequence("\033Ol").key, std::optional<Key>(Char(',')));
  EXPECT_EQ(ReadEscapeSequence("\033OM").key, std::optional<Key>(Char(key::kEnter)));
}

}  // namespace
}  // namespace kob::con
