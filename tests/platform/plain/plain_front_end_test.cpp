// The plain front end: lines in as keys, pauses that read nothing, the end of the input, and
// input that is not what it should be.
#include "platform/plain/plain_front_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/console.h"

namespace kob::con {
namespace {

TEST(InputLineToCp437, KeepsWhatTheGameCanShowAndSaysWhatWasLeftOut) {
  struct Case {
    std::string_view input;
    std::string_view expected;
    bool malformed;
    bool unshowable;
  } cases[] = {
      {"take the torch", "take the torch", false, false},
      {"caf\xC3\xA9", "caf\x82", false, false},  // e acute is byte 130
      {"\xC2\xA3"
       "5",
       "\x9C"
       "5",
       false, false},                                         // the pound sign
      {"go\tnorth\r", "gonorth", false, false},               // control characters go
      {"\x1B[Aup", "[Aup", false, false},                     // so does an escape
      {"snow\xE2\x98\x83man", "snowman", false, true},        // no snowman in the code page
      {"\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB", "", false, true},  // a word in Cyrillic letters
      {"bad\xFFline", "badline", true, false},                // not UTF-8 at all
      {"cut\xC3", "cut", true, false},                        // a sequence cut short
      {"\xC0\xAFslash", "slash", true, false},                // an overlong form
      {"\xED\xA0\x80x", "x", true, false},                    // a surrogate
      {"", "", false, false},
  };
  for (const auto& c : cases) {
    bool malformed = false, unshowable = false;
    EXPECT_EQ(InputLineToCp437(c.input, malformed, unshowable), c.expected) << c.input;
    EXPECT_EQ(malformed, c.malformed) << c.input;
    EXPECT_EQ(unshowable, c.unshowable) << c.input;
  }
}

// A front end over an input file with the given text and an output file, both temporary.
class PlainFrontEndTest : public ::testing::Test {
 protected:
  void Start(const std::string& input, bool echo = true) {
    in_.reset(std::tmpfile());
    out_.reset(std::tmpfile());
    std::fwrite(input.data(), 1, input.size(), in_.get());
    std::rewind(in_.get());
    ResetScreen();
    frontEnd_ = std::make_unique<PlainFrontEnd>(in_.get(), out_.get(), echo);
  }
  std::string Output() {
    frontEnd_->Finish();
    std::rewind(out_.get());
    std::string text;
    for (int c; (c = std::fgetc(out_.get())) != EOF;) text += static_cast<char>(c);
    return text;
  }
  std::string ReadTyped() {  // the keys of one typed line, up to its Enter
    std::string keys;
    for (char c; (c = ReadKey()) != key::kEnter;) keys += c;
    return keys;
  }
  long InputPosition() { return std::ftell(in_.get()); }

  struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, CloseFile> in_, out_;
  std::unique_ptr<PlainFrontEnd> frontEnd_;
};

TEST_F(PlainFrontEndTest, ALineIsTypedKeyByKeyThenEnter) {
  Start("take torch\nlook\n");
  EXPECT_EQ(ReadTyped(), "take torch");
  EXPECT_FALSE(KeyPressed());
  EXPECT_EQ(ReadTyped(), "look");
}

TEST_F(PlainFrontEndTest, APausePassesAtOnceAndReadsNothing) {
  Start("north\n");
  EXPECT_EQ(ReadKey(KeyUse::kPause), key::kEnter);
  EXPECT_EQ(ReadKey(KeyUse::kPause), key::kEnter);
  EXPECT_EQ(InputPosition(), 0);
  EXPECT_EQ(ReadTyped(), "north");
}

TEST_F(PlainFrontEndTest, AChoiceTakesTheFirstCharacterOfALine) {
  Start("   b please\n\nA\n");
  EXPECT_EQ(ReadKey(KeyUse::kChoice), 'b');
  EXPECT_FALSE(KeyPressed()) << "the rest of the line is not kept for later";
  EXPECT_EQ(ReadKey(KeyUse::kChoice), key::kEnter) << "an empty line is Enter";
  EXPECT_EQ(ReadKey(KeyUse::kChoice), 'A');
}

TEST_F(PlainFrontEndTest, TheEndOfTheInputEndsEveryRead) {
  for (std::string input : {"", "last line without a line end"}) {
    Start(input);
    if (!input.empty()) {
      EXPECT_EQ(ReadTyped(), input);
    }
    EXPECT_THROW(ReadKey(), InputEnded);
    EXPECT_THROW(ReadKey(KeyUse::kChoice), InputEnded);
    EXPECT_EQ(ReadKey(KeyUse::kPause), key::kEnter) << "a pause needs no input";
  }
}

TEST_F(PlainFrontEndTest, AVeryLongLineIsCut) {
  Start(std::string(10000, 'x') + "\nnext\n");
  EXPECT_EQ(ReadTyped(), std::string(PlainFrontEnd::kLongestLine, 'x'));
  EXPECT_EQ(ReadTyped(), "next");
}

TEST_F(PlainFrontEndTest, ThePromptGoesOutBeforeTheReadAndTheAnswerIsEchoed) {
  for (bool echo : {true, false}) {
    Start("look\n", echo);
    Window(1, 2, kScreenWidth, kScreenHeight);
    GotoXY(1, 24);
    Write("> ");
    EXPECT_EQ(ReadTyped(), "look");
    GotoXY(3, 24);
    Write("look");
    WriteLine();
    Write("A cell.");
    WriteLine();
    // Without the echo, the terminal has shown the answer and its line end.
    EXPECT_EQ(Output(), echo ? "> look\nA cell.\n" : "> A cell.\n");
  }
}

}  // namespace
}  // namespace kob::con
