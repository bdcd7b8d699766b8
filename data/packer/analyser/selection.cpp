// The dictionary analyser's selection: fills the free fragments and words one at a time with
// the candidate that saves the most bytes under the current optimal packing, then tries to
// swap each choice for a better one.
#include "packer/analyser/selection.h"

#include <algorithm>
#include <cstdio>
#include <map>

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

Selection::Selection(const std::vector<std::string>& corpus, const Candidates& candidates)
    : corpus_(corpus), candidates_(candidates), shelves_(MakeShelves()) {
  for (std::size_t id = 0; id < candidates.Count(); ++id)
    wordLike_.push_back(IsWordLike(candidates.Group(static_cast<int>(id))));
  for (int number = 1; number <= kCharacterWordCount; ++number)
    dictionary_.Word(number) = kCharacterNames[number - 1];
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

void Selection::Measure() {
  Packer packer(dictionary_);
  for (Shelf& shelf : shelves_) shelf.gain.assign(candidates_.Count(), 0);
  for (std::size_t t = 0; t < corpus_.size(); ++t)
    MeasureText(t, packer.CostFromStart(corpus_[t]), packer.CostFromEnd(corpus_[t]));
}

// The saving of writing the group at one place with one code: the best packing of the text
// against the best packing that uses this code here. Places of one text are summed as if
// they were independent, which holds well enough for groups that do not overlap.
void Selection::MeasureText(std::size_t t, const std::vector<int>& fromStart,
                            const std::vector<int>& fromEnd) {
  const std::string& text = corpus_[t];
  const int best = fromStart.back();
  for (std::size_t p = 0; p < text.size(); ++p) {
    for (Shelf& shelf : shelves_) {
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

int Selection::Best(const Shelf& shelf) const {
  int best = kNone;
  for (std::size_t id = 0; id < shelf.gain.size(); ++id)
    if (shelf.gain[id] > 0 && (best == kNone || shelf.gain[id] > shelf.gain[best]))
      best = static_cast<int>(id);
  return best;
}

void Selection::FillGreedily() {
  for (;;) {
    Measure();
    Shelf* chosenShelf = nullptr;
    int chosen = kNone;
    for (Shelf& shelf : shelves_) {
      bool full = std::none_of(shelf.places.begin(), shelf.places.end(),
                               [&](int place) { return Entry(shelf, place).empty(); });
      int best = full ? kNone : Best(shelf);
      if (best != kNone && (chosen == kNone || shelf.gain[best] > chosenShelf->gain[chosen]))
        chosenShelf = &shelf, chosen = best;
    }
    if (chosen == kNone) break;
    for (int place : chosenShelf->places)
      if (Entry(*chosenShelf, place).empty()) {
        Entry(*chosenShelf, place) = candidates_.Group(chosen);
        break;
      }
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
          Entry(shelf, place) = group;
          break;
        }
      }
    }
}

// Each place in turn is emptied and offered the candidate that would now save the most; the
// swap stays only when the whole corpus really packs smaller.
void Selection::Refine(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    int swaps = 0;
    for (Shelf& shelf : shelves_)
      for (int place : shelf.places) swaps += TrySwap(shelf, place);
    std::fprintf(stderr, "refinement pass %d: %d entries changed, %ld packed bytes\n", pass + 1,
                 swaps, PackedBytes());
    if (swaps == 0) break;
  }
}

bool Selection::TrySwap(Shelf& shelf, int place) {
  long before = PackedBytes();
  std::string held = Entry(shelf, place);
  Entry(shelf, place).clear();
  Measure();
  int best = Best(shelf);
  if (best == kNone || Holds(shelf, candidates_.Group(best)) || candidates_.Group(best) == held) {
    Entry(shelf, place) = held;
    return false;
  }
  Entry(shelf, place) = candidates_.Group(best);
  if (PackedBytes() < before) return true;
  Entry(shelf, place) = held;
  return false;
}

long Selection::PackedBytes() const {
  Packer packer(dictionary_);
  long total = 0;
  for (const std::string& text : corpus_) total += packer.CostFromEnd(text).front();
  return total;
}

}  // namespace kob::packer::analyser
