// Normalisation of the typed line and the first word taken from it as typed.
#include "parser/normalise.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state.h"

namespace kob::parser {
namespace {

TEST(NormaliseCommand, UpperCasesAndStripsPunctuationAndSpareBlanks) {
  struct Case {
    std::string typed, normalised;
  } cases[] = {
      {"take the lamp, please!", "TAKE THE LAMP PLEASE"},
      {"don't", "DONT"},
      {"x-ray", "XRAY"},
      {"!!!", ""},
      {"l.", "L"},
      {"go  north", "GO NORTH"},
      {"go , north", "GO  NORTH"},  // the blank before the comma was passed before it went
      {"look   ", "LOOK"},
      {"a\"b#c$d%e&f'g(h)i*j+k,l-m.n/o", "ABCDEFGHIJKLMNO"},
      {"say 4:03 ;-)", "SAY 4:03 ;"},              // ":" and ";" are not among the fifteen
      {"caf\x82 \xe9t\xe9", "CAF\x82 \xe9T\xe9"},  // bytes above 127 stay as they are
      {" smith", " SMITH"},  // a leading blank stays (the postman's name keeps it)
      {" ", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    PString<255> line(c.typed);
    NormaliseCommand(line);
    EXPECT_EQ(line.Str(), c.normalised) << "typed: " << c.typed;
  }
}

TEST(TakeFirstWord, KeepsTheFirstWordAsTypedInBothCases) {
  struct Case {
    std::string typed, first, echo;
  } cases[] = {
      {"take the lamp", "TAKE", "take"},
      {"!!!", "!!!", "!!!"},
      {"l.", "L.", "l."},
      {"Don't panic", "DON'T", "don't"},
      {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNO", "abcdefghijklmno"},
      {"\xe9t\xe9 x", "\xe9T\xe9", "\xe9t\xe9"},
      {"N", "N", "n"},
  };
  for (const Case& c : cases) {
    play = {};
    play.CommandLine = c.typed;
    TakeFirstWord();
    EXPECT_EQ(play.FirstWord.Str(), c.first) << "typed: " << c.typed;
    EXPECT_EQ(play.EchoWord.Str(), c.echo) << "typed: " << c.typed;
  }
}

}  // namespace
}  // namespace kob::parser
