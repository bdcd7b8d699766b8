// Generating C++: the message constants, the world's titles and object names, and the two
// dictionaries as tables.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "packer/dictionary.h"
#include "packer/entries.h"
#include "packer/prose.h"

namespace kob::packer {

// The message headers, one per file of data/text: kob/msg/ask_alan.h holds a constant
// kob::msg::Key for every entry of ask-alan.txt, so that a reply edited there rebuilds only
// the code that prints Alan's answers. By header name ("ask_alan.h").
std::map<std::string, std::string> MessageHeaders(const PackedMap& messages,
                                                  const EntryMap& entries);

// The header that holds the entries of a text file: "data/text/ask-alan.txt" -> "ask_alan.h".
std::string MessageHeaderName(const std::string& textFile);

// kob/world_text.h and .cpp: RoomTitle, ObjectAdjective, ObjectNoun and the three titles.
// A text not written yet is empty.
std::string WorldTextHeader();
std::string WorldTextSource(const PackedMap& world);

// kob/dictionary.cpp: FragmentTable and WordTable, declared in text/dictionary.h.
std::string DictionarySource(const Dictionary& dictionary);

// A C++ expression for packed bytes: std::string_view{"...", length}.
std::string ViewLiteral(const std::string& bytes);

// Writes only when the content differs, so that unchanged prose rebuilds nothing.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& content);

}  // namespace kob::packer
