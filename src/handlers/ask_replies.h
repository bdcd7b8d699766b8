// What the answers of ASK share: the question as the answering people see it, their tables
// of topic groups, and the replies of one call.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/table.h"

namespace kob::handlers::ask {

// The topic of a question is one number 0..135: 1..49 a topic word, 49 + k a character or
// piece of scenery k (50 the postman .. 90 the troll), 90 + i an object i (91 the carnation
// .. 135 the crowbar), 0 nothing anybody recognised.
inline constexpr int kLastTopic = 135;
constexpr int CharacterTopic(int character) {
  return 49 + character;
}
constexpr int ObjectTopic(int object) {
  return 90 + object;
}

extern const Table<std::string_view, 1, 49> TopicWords;

// One question: whom the player asks, about what, and the call's one Random(5) draw, which
// several people use to pick a reply when the topic means nothing to them.
struct Question {
  int addressee;
  int topic;
  int r;
  bool Addresses(std::initializer_list<int> numbers) const {
    for (int n : numbers)
      if (n == addressee) return true;
    return false;
  }
};

// A set of topics, written as the list of its numbers.
class TopicSet {
 public:
  constexpr TopicSet(std::initializer_list<int> topics) {
    for (int t : topics) bits_[t / 64] |= std::uint64_t{1} << (t % 64);
  }
  constexpr bool Has(int topic) const {
    return topic >= 0 && topic <= kLastTopic && (bits_[topic / 64] >> (topic % 64) & 1) != 0;
  }

 private:
  std::uint64_t bits_[3] = {};
};

// One row of a person's table: the topics it answers and the reply; `asks` marks a reply
// that puts a question to the player, so that YES or NO gets an answer next.
struct TopicRow {
  TopicSet topics;
  std::string_view reply;
  bool asks = false;
};
inline constexpr bool kAsks = true;

// The replies of one ASK. Every person who answers speaks through Say, which keeps two
// replies apart by a blank (the thief and the tailor may both answer a "man" in the
// tailor's shop); the line is ended once, after all of them.
class Replies {
 public:
  void Say(std::string_view packed);
  void SayAndAsk(std::string_view packed);
  // The first row of `rows` that lists the topic answers; false when none does.
  bool SayByTopic(std::span<const TopicRow> rows, int topic);
  bool Any() const { return any_; }

 private:
  bool any_ = false;
};

// The people who answer, in the order in which they are asked; each answers only when the
// question is addressed to one of its numbers and it is here.
void AlanAnswers(const Question& q, Replies& out);
void ElvesAnswer(const Question& q, Replies& out);
void MavisAnswers(const Question& q, Replies& out);
void PostmanAnswers(const Question& q, Replies& out);
void ThiefAnswers(const Question& q, Replies& out);
void WalrusAnswers(const Question& q, Replies& out);
void WolfAnswers(const Question& q, Replies& out);
void GorillaAnswers(const Question& q, Replies& out);
void PirateAnswers(const Question& q, Replies& out);
void GuardAnswers(const Question& q, Replies& out);
void TailorAnswers(const Question& q, Replies& out);
void RatsAnswer(const Question& q, Replies& out);
void ErnieAnswers(const Question& q, Replies& out);
void TrollAnswers(const Question& q, Replies& out);

}  // namespace kob::handlers::ask
