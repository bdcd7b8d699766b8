// Reading the prose files and writing KOB.000.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "packer/datafile.h"
#include "packer/entries.h"
#include "packer/fixture.h"
#include "text/scramble.h"

namespace kob::packer {
namespace {

using testing::Find;

// Wraps the text in a string stream and reads it as if it came from text/test.txt, so every
// diagnostic carries that path and a line counted within the given text.
std::vector<Entry> Read(const std::string& file, Diagnostics& diagnostics) {
  std::istringstream in(file);
  return ReadEntries(in, "text/test.txt", diagnostics);
}

TEST(EntriesTest, ReadsKeysTextsContinuationsAndComments) {
  Diagnostics diagnostics;
  // The input mixes a comment line, a blank line, a CR LF ending, a tab between key and quote, an
  // indented continuation with trailing blanks, an indented comment between entries and an empty
  // text; none of these may raise a diagnostic.
  auto entries = Read(
      "# a comment\n"
      "\n"
      "Hello \"Hello, \"Sailor\"!\"\r\n"
      "Long\t\"The first half, \"\n"
      "   \"and the second.\"  \n"
      "  # a comment between\n"
      "Room.3.1 \"\"\n",
      diagnostics);
  EXPECT_TRUE(diagnostics.All().empty());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "Hello");
  EXPECT_EQ(entries[0].text, "Hello, \"Sailor\"!");  // between the first and the last quote
  EXPECT_EQ(entries[0].where.line, 3);
  // The continuation's quoted text is appended to the entry above it. The entry keeps the line of
  // its key (4), not the line of the continuation (5).
  EXPECT_EQ(entries[1].text, "The first half, and the second.");
  EXPECT_EQ(entries[1].where.line, 4);
  EXPECT_EQ(entries[2].key, "Room.3.1");
  EXPECT_EQ(entries[2].text, "");
}

TEST(EntriesTest, FaultsOfFormNameTheirLine) {
  // Each case holds one faulty file, the line its single error must name, and words that the
  // error's message must contain.
  const struct {
    const char* file;
    int line;
    const char* fault;
  } cases[] = {
      {"Open \"no closing quote\n", 1, "closing double quote"},
      {"Ok \"x\"\nTrail \"text\" more\n", 2, "closing double quote"},
      {"  \"a continuation first\"\n", 1, "no entry above it"},
      {"No text here\n", 1, "expected a key"},
      {"Bad-key \"x\"\n", 1, "expected a key"},
      {"Glued\"x\"\n", 1, "expected a key"},
  };
  for (const auto& c : cases) {
    // A fresh Diagnostics for each case keeps one case's error count from adding to the next.
    Diagnostics diagnostics;
    Read(c.file, diagnostics);
    ASSERT_EQ(diagnostics.ErrorCount(), 1) << c.file;
    const Diagnostic& d = diagnostics.All().front();
    EXPECT_EQ(d.where.file, "text/test.txt");
    EXPECT_EQ(d.where.line, c.line) << c.file;
    EXPECT_NE(d.message.find(c.fault), std::string::npos) << c.file << d.message;
  }
}

TEST(EntriesTest, AKeyWrittenTwiceInAFolderNamesBothPlaces) {
  // Two .txt files both define Same, and a .md file defines it a third time; the folder is removed
  // before any expectation runs, so a failing check leaves no files behind.
  auto folder = std::filesystem::temp_directory_path() / "kob-packer-entries-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "a.txt") << "Same \"one\"\n";
  std::ofstream(folder / "b.txt") << "\nSame \"two\"\n";
  std::ofstream(folder / "notes.md") << "Same \"ignored: not a .txt file\"\n";
  Diagnostics diagnostics;
  EntryMap entries = ReadFolder(folder, diagnostics);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(entries.at("Same").text, "one");
  const Diagnostic* twice = Find(diagnostics, "Same", "written twice");
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice->where.line, 2);
  EXPECT_NE(twice->message.find("a.txt:1"), std::string::npos);
  EXPECT_EQ(diagnostics.ErrorCount(), 1);
}

// The data file's lines: the leading character glued to the first record, then one record a
// line, each ended by CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0, end;
  // Splits only on the CR LF pair, so a lone CR or LF stays inside its line. The check after the
  // loop fails the test if bytes follow the last CR LF: "K\r\nab" stops with start 3 against size
  // 5.
  while ((end = bytes.find("\r\n", start)) != std::string::npos) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, bytes.size()) << "the file ends with a line end";
  return lines;
}

TEST(DataFileTest, HoldsTheLeadingCharacterAndEveryRecordScrambledInOrder) {
  PackedMap world = {{"IntroText.1", {"Once", "Once"}},
                     {"AlanRemarks.19", {"the end", "\x7b end"}},
                     {"RoomText.1.1", {"A cell.", "A cell."}},
                     {"ObjectDescription.45", {"Last", "Last"}}};
  std::vector<Record> records = DataFileRecords(WorldSlots(), world);
  ASSERT_EQ(records.size(), 271u);
  Diagnostics diagnostics;
  std::vector<std::string> lines = Lines(DataFileBytes(records, diagnostics));
  EXPECT_EQ(diagnostics.ErrorCount(), 0);
  ASSERT_EQ(lines.size(), 271u);
  ASSERT_EQ(lines[0][0], 'K');
  EXPECT_EQ(ReverseShiftUp(lines[0].substr(1)), "Once");
  // The sum of the seven counts is 75, the line where AlanRemarks.19 is expected. That line holds
  // the second string of its pair, not the first.
  EXPECT_EQ(ReverseShiftUp(lines[14 + 10 + 8 + 12 + 7 + 6 + 18]), "\x7b end");
  EXPECT_EQ(ReverseShiftUp(lines[76]), "A cell.");
  EXPECT_EQ(ReverseShiftUp(lines[270]), "Last");
  EXPECT_EQ(lines[1], "");  // not written yet: an empty record
}

TEST(DataFileTest, ARecordThatWouldScrambleIntoALineEndIsRefused) {
  // Each bad character is a target byte plus kScrambleShift, so that scrambling turns it into byte
  // 26 in IntroText.5 and byte 13 in IntroText.10; the other 269 records are empty.
  std::vector<Record> records(271);
  records[4] = {"IntroText.5", std::string("ab") + char(26 + kScrambleShift)};
  records[9] = {"IntroText.10", std::string(1, char(13 + kScrambleShift))};
  Diagnostics diagnostics;
  DataFileBytes(records, diagnostics);
  // Two errors, one for each record, show that DataFileBytes goes on checking after the first
  // refusal.
  EXPECT_EQ(diagnostics.ErrorCount(), 2);
  EXPECT_NE(Find(diagnostics, "IntroText.5", "end-of-file byte 26"), nullptr);
  EXPECT_NE(Find(diagnostics, "IntroText.10", "line end"), nullptr);
}

}  // namespace
}  // namespace kob::packer
