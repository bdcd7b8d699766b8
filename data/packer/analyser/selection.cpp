// The dictionary analyser's selection: fills the free fragments and words one at a time with
// the candidate that really saves the most bytes, then offers every entry the candidates that
// might replace it until no exchange makes the corpus smaller.
#include "packer/analyser/selection.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <numeric>

#include "packer/pack.h"

namespace kob::packer::analyser {
namespace {

constexpr std::size_t kShortestWord = 3, kLongestWord = 8;
constexpr char kProbe[] = "qx";  // a made-up entry that shows the suffix the game adds to it

// Words are words: letters only, 3 to 8 of them. Fragments may hold blanks and punctuation.
bool IsWordLike(std::string_view group) {
  if (group.size() < kShortestWord || group.size() > kLongestWord) return false;
  return std::all_of(group.begin(), group.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// What the game's expansion appends after an entry: learnt from ExpandToken itself.
std::string SuffixOf(const std::string& token, Dictionary probe) {
  for (auto& fragment : probe.fragments) fragment = kProbe;
  for (auto& word : probe.words) word = kProbe;
  DictionaryView view(probe);
  return text::ExpandToken(token, view.Get()).substr(2);
}

std::vector<Shelf> MakeShelves() {
  std::map<std::pair<bool, std::string>, Shelf> byKind;
  for (int code = kFirstFragment; code <= kLastFragment; ++code) {
    std::string suffix = SuffixOf(std::string(1, static_cast<char>(code)), {});
    Shelf& shelf = byKind[{true, suffix}];
    shelf.fragment = true, shelf.suffix = suffix;
    shelf.places.push_back(code);
  }
  for (int number = kCharacterWordCount + 1; number <= kWordCount; ++number) {
    std::string token = {static_cast<char>(text::kWordMark),
                         static_cast<char>(kWordCodeBase + number - 1)};
    std::string suffix = SuffixOf(token, {});
    Shelf& shelf = byKind[{false, suffix}];
    shelf.fragment = false, shelf.suffix = suffix;
    shelf.places.push_back(number);
  }
  std::vector<Shelf> shelves;
  for (auto& [kind, shelf] : byKind) shelves.push_back(std::move(shelf));
  return shelves;
}

}  // namespace

Selection::Selection(const std::vector<std::string>& corpus, const Candidates& candidates,
                     int breadth)
    : corpus_(corpus), candidates_(candidates), breadth_(breadth), shelves_(MakeShelves()) {
  for (std::size_t id = 0; id < candidates.Count(); ++id)
    wordLike_.push_back(IsWordLike(candidates.Group(static_cast<int>(id))));
  for (int number = 1; number <= kCharacterWordCount; ++number)
    dictionary_.Word(number) = kCharacterNames[number - 1];
  Recount();
}

bool Selection::Fits(const Shelf& shelf, int id) const {
  return shelf.fragment || wordLike_[id];
}

std::string& Selection::Entry(const Shelf& shelf, int place) {
  return shelf.fragment ? dictionary_.Fragment(place) : dictionary_.Word(place);
}

bool Selection::Holds(const Shelf& shelf, std::string_view group) const {
  for (int place : shelf.places)
    if ((shelf.fragment ? dictionary_.Fragment(place) : dictionary_.Word(place)) == group)
      return true;
  return false;
}

void Selection::Measure(const Shelf* only) {
  Packer packer(dictionary_);
  for (Shelf& shelf : shelves_)
    if (!only || &shelf == only) shelf.gain.assign(candidates_.Count(), 0);
  for (std::size_t t = 0; t < corpus_.size(); ++t)
    MeasureText(t, packer.CostFromStart(corpus_[t]), packer.CostFromEnd(corpus_[t]), only);
}

// The saving of writing the group at one place with one code: the best packing of the text
// against the best packing that uses this code here. Places of one text are summed as if
// they were independent, which only estimates groups that overlap themselves or each other;
// Change() then packs the shortlisted ones exactly.
void Selection::MeasureText(std::size_t t, const std::vector<int>& fromStart,
                            const std::vector<int>& fromEnd, const Shelf* only) {
  const std::string& text = corpus_[t];
  const int best = fromStart.back();
  for (std::size_t p = 0; p < text.size(); ++p) {
    for (Shelf& shelf : shelves_) {
      if (only && &shelf != only) continue;
      std::size_t shortest = shelf.fragment ? kShortestGroup : kShortestWord;
      std::size_t longest = shelf.fragment ? kLongestGroup : kLongestWord;
      int cost = shelf.fragment ? 1 : 2;
      for (std::size_t n = shortest; n <= longest; ++n) {
        std::size_t end = p + n + shelf.suffix.size();
        if (end > text.size()) break;
        if (text.compare(p + n, shelf.suffix.size(), shelf.suffix) != 0) continue;
        int id = candidates_.At(t, p, n);
        if (id != kNone && !Fits(shelf, id)) id = kNone;
        int saving = best - (fromStart[p] + cost + fromEnd[end]);
        if (id != kNone && saving > 0) shelf.gain[id] += saving;
        if (!shelf.fragment) continue;
        int capital = candidates_.CapitalAt(t, p, n);
        if (capital != kNone && saving > 1) shelf.gain[capital] += saving - 1;
      }
    }
  }
}

// Largest estimate first; equal estimates in the order of the groups, so that the same
// corpus always gives the same dictionaries.
std::vector<int> Selection::Shortlist(const Shelf& shelf) const {
  std::vector<int> ids;
  for (std::size_t id = 0; id < shelf.gain.size(); ++id)
    if (shelf.gain[id] > 0) ids.push_back(static_cast<int>(id));
  auto better = [&](int a, int b) {
    return shelf.gain[a] != shelf.gain[b] ? shelf.gain[a] > shelf.gain[b] : a < b;
  };
  std::sort(ids.begin(), ids.end(), better);
  std::vector<int> chosen;
  for (int id : ids) {
    if (static_cast<int>(chosen.size()) == breadth_) break;
    if (!Holds(shelf, candidates_.Group(id))) chosen.push_back(id);
  }
  return chosen;
}

long Selection::Change(const Shelf& shelf, int place, const std::string& group, bool keep) {
  std::string held = Entry(shelf, place);
  std::vector<std::int32_t> texts;
  auto add = [&](const std::string& entry) {
    if (entry.empty()) return;
    int id = candidates_.Find(entry);
    if (id == kNone) {  // not a group of the corpus: whatever it touches, pack everything
      texts.resize(corpus_.size());
      std::iota(texts.begin(), texts.end(), 0);
      return;
    }
    const std::vector<std::int32_t>& where = candidates_.Texts(id);
    std::vector<std::int32_t> merged;
    std::set_union(texts.begin(), texts.end(), where.begin(), where.end(),
                   std::back_inserter(merged));
    texts.swap(merged);
  };
  add(held);
  add(group);
  Entry(shelf, place) = group;
  Packer packer(dictionary_);
  long change = 0;
  std::vector<int> sizes;
  for (std::int32_t t : texts) {
    sizes.push_back(packer.CostFromEnd(corpus_[t]).front());
    change += sizes.back() - packedSize_[t];
  }
  if (!keep) {
    Entry(shelf, place) = held;
    return change;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) packedSize_[texts[i]] = sizes[i];
  return change;
}

void Selection::FillGreedily() {
  for (;;) {
    Measure(nullptr);
    const Shelf* chosenShelf = nullptr;
    int chosenPlace = 0;
    std::string chosen;
    long chosenChange = 0;
    for (const Shelf& shelf : shelves_) {
      auto empty = std::find_if(shelf.places.begin(), shelf.places.end(),
                                [&](int place) { return Entry(shelf, place).empty(); });
      if (empty == shelf.places.end()) continue;
      for (int id : Shortlist(shelf)) {
        std::string group(candidates_.Group(id));
        long change = Change(shelf, *empty, group, false);
        if (change < chosenChange)
          chosenShelf = &shelf, chosenPlace = *empty, chosen = group, chosenChange = change;
      }
    }
    if (!chosenShelf) break;
    Change(*chosenShelf, chosenPlace, chosen, true);
  }
  FillLeftovers();
}

// A corpus too small to fill every place still needs full dictionaries: the rest get the
// groups that would save most if nothing else took their place, which may help prose that
// is written later.
void Selection::FillLeftovers() {
  std::vector<int> byUse(candidates_.Count());
  for (std::size_t id = 0; id < byUse.size(); ++id) byUse[id] = static_cast<int>(id);
  auto use = [&](int id) {
    return static_cast<long>(candidates_.Occurrences(id)) * candidates_.Group(id).size();
  };
  std::stable_sort(byUse.begin(), byUse.end(), [&](int a, int b) { return use(a) > use(b); });
  for (Shelf& shelf : shelves_)
    for (int place : shelf.places) {
      if (!Entry(shelf, place).empty()) continue;
      for (int id : byUse) {
        std::string_view group = candidates_.Group(id);
        bool taken = std::any_of(shelves_.begin(), shelves_.end(), [&](const Shelf& other) {
          return other.fragment == shelf.fragment && Holds(other, group);
        });
        if (Fits(shelf, id) && !taken) {
          Change(shelf, place, std::string(group), true);
          break;
        }
      }
    }
}

// Each place in turn is emptied and offered its own entry back and the shortlist of what
// would now save the most; the one that packs the corpus smallest stays, the old entry
// whenever nothing beats it, so that a pass without a change ends the refinement.
void Selection::Refine(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    int changed = 0;
    for (const Shelf& shelf : shelves_)
      for (int place : shelf.places) changed += Exchange(shelf, place);
    std::fprintf(stderr, "refinement pass %d: %d entries changed, %ld packed bytes\n", pass + 1,
                 changed, PackedBytes());
    if (changed == 0) break;
  }
}

bool Selection::Exchange(const Shelf& shelf, int place) {
  std::string held = Entry(shelf, place);
  Change(shelf, place, "", true);
  Measure(&shelf);
  std::string best = held;
  long bestChange = Change(shelf, place, held, false);
  for (int id : Shortlist(shelf)) {
    std::string group(candidates_.Group(id));
    long change = Change(shelf, place, group, false);
    if (change < bestChange) best = group, bestChange = change;
  }
  Change(shelf, place, best, true);
  return best != held;
}

void Selection::Recount() {
  Packer packer(dictionary_);
  packedSize_.clear();
  for (const std::string& text : corpus_) packedSize_.push_back(packer.CostFromEnd(text).front());
}

long Selection::PackedBytes() const {
  long total = 0;
  for (int size : packedSize_) total += size;
  return total;
}

}  // namespace kob::packer::analyser
