// The dictionary analyser's selection: fills the free fragments and words one at a time with
// the candidate that really saves the most bytes, then offers every entry the candidates
// that might replace it until no exchange makes the corpus smaller.
#pragma once

#include <string>
#include <string_view>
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
  // Starts from a dictionary that holds only the 41 character names. `breadth`: how many of
  // the most promising candidates of a shelf are packed in full before one is chosen.
  Selection(const std::vector<std::string>& corpus, const Candidates& candidates, int breadth);

  void FillGreedily();      // every free place, best real saving first
  void Refine(int passes);  // offers each place the candidates that might do better

  const Dictionary& Result() const { return dictionary_; }
  // The corpus packed against the current dictionary, as kept up to date text by text.
  long PackedBytes() const;

 private:
  // Estimates every candidate's saving on one shelf (or on all) from the current packing.
  void Measure(const Shelf* only);
  void MeasureText(std::size_t text, const std::vector<int>& fromStart,
                   const std::vector<int>& fromEnd, const Shelf* only);
  std::string& Entry(const Shelf& shelf, int place);
  bool Holds(const Shelf& shelf, std::string_view group) const;
  // The `breadth_` candidates of largest estimated saving that the shelf does not hold yet.
  std::vector<int> Shortlist(const Shelf& shelf) const;
  // The exact change of the packed corpus when `group` takes the place: only the texts that
  // hold the old or the new entry are packed again. `keep` leaves the new entry in place.
  long Change(const Shelf& shelf, int place, const std::string& group, bool keep);
  bool Exchange(const Shelf& shelf, int place);
  bool Fits(const Shelf& shelf, int id) const;  // words take only letters, 3 to 8
  void FillLeftovers();
  void Recount();  // every text's packed size from scratch

  const std::vector<std::string>& corpus_;
  const Candidates& candidates_;
  const int breadth_;
  Dictionary dictionary_;
  std::vector<Shelf> shelves_;
  std::vector<bool> wordLike_;   // by candidate id
  std::vector<int> packedSize_;  // by text, against the current dictionary
};

}  // namespace kob::packer::analyser
