// The dictionary analyser's selection: fills the free fragments and words one at a time with
// the candidate that saves the most bytes under the current optimal packing, then tries to
// swap each choice for a better one.
#pragma once

#include <string>
#include <vector>

#include "packer/analyser/candidates.h"
#include "packer/dictionary.h"

namespace kob::packer::analyser {

// Codes and words that share how they are written and what follows them: the plain
// fragments, fragment 194 with its "e", the words without a suffix, and each suffixed word.
struct Shelf {
  bool fragment = true;     // fragments cost one byte and take `&`; words cost two
  std::string suffix;       // what the game's expansion appends after the entry
  std::vector<int> places;  // fragment codes or word numbers
  std::vector<long> gain;   // by candidate id, from the last measure
};

class Selection {
 public:
  // Starts from a dictionary that holds only the 41 character names.
  Selection(const std::vector<std::string>& corpus, const Candidates& candidates);

  void FillGreedily();      // every free place, best saving first
  void Refine(int passes);  // offers each place the best candidate with it taken out

  const Dictionary& Result() const { return dictionary_; }
  long PackedBytes() const;  // the corpus packed against the current dictionary

 private:
  void Measure();  // refills every shelf's gain from the current dictionary
  void MeasureText(std::size_t text, const std::vector<int>& fromStart,
                   const std::vector<int>& fromEnd);
  std::string& Entry(const Shelf& shelf, int place);
  bool Holds(const Shelf& shelf, std::string_view group) const;
  int Best(const Shelf& shelf) const;  // the candidate of largest gain, or kNone
  bool TrySwap(Shelf& shelf, int place);
  bool Fits(const Shelf& shelf, int id) const;  // words take only letters, 3 to 8
  void FillLeftovers();

  const std::vector<std::string>& corpus_;
  const Candidates& candidates_;
  Dictionary dictionary_;
  std::vector<Shelf> shelves_;
  std::vector<bool> wordLike_;  // by candidate id
};

}  // namespace kob::packer::analyser
