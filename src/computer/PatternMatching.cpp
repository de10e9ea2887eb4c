// From the generator's records to the candidates of one trial cell, in four steps per word
// length: reversal (every path is also read backwards), cleaning (patterns that cannot give a
// move become the deletion marker), compaction (marked patterns are dropped) and matching
// (the head of the word list is scanned for words that fit a pattern).
//
// The matching keeps the plain rule - a pattern fits a line of its length when every place
// holds the same byte or '-' - but does not compare every line with every pattern. The
// surviving patterns are compiled once per scan: grouped by the places of their '-', and
// within a group keyed by their bytes. A line then fits exactly the patterns whose key equals
// the line with that group's places turned into '-', which is one hash look-up per group.
#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "computer/Search.h"
#include "game/WordList.h"
#include "game/WordListLayout.h"

namespace zurvo {

namespace {

constexpr char TrialMark = '-';
constexpr char DeletionLetter = 'd';

// The four members of a step family differ in the word length, and with it in the deletion
// marker, the cleaning and the last line that the scan reads (computerLastLine).

Text deletionMarker(int length) { return Text(static_cast<std::size_t>(length), DeletionLetter); }

// The slots that cleaning and compaction walk: the generator's patterns and their reversals.
int reversedEnd(const SearchLists& l) {
  return std::clamp(2 * (l.PatternCount - 1), 0, PatternCapacity);
}

// --- Reversal ---

void reverse(SearchLists& l) {
  const int n = l.PatternList.used();
  for (int i = 1; i <= n && n + i <= PatternCapacity; ++i) {
    const Text& pattern = l.PatternList[i];
    const Text& path = l.PathList[i];
    l.PatternList[n + i] = Text(pattern.rbegin(), pattern.rend());
    Text reversed;
    reversed.reserve(path.size());
    for (std::size_t cell = path.size() / 2; cell > 0; --cell)
      reversed += path.substr(2 * (cell - 1), 2);
    l.PathList[n + i] = reversed;
  }
  l.PatternCount = n + 1;
}

// --- Cleaning ---

// Three letters: later duplicates of a pattern are marked (the first path with those letters
// stays), and so is every pattern that does not have three characters.
void cleanThree(SearchLists& l) {
  const Text marker = deletionMarker(3);
  const int end = reversedEnd(l);
  for (int i = 1; i <= end; ++i) {
    for (int j = i + 1; j <= end; ++j)
      if (l.PatternList[j] == l.PatternList[i]) l.PatternList[j] = marker;
    if (l.PatternList[i].size() != 3) l.PatternList[i] = marker;
  }
}

// Two, four and five letters: a pattern is marked when its path crosses an empty cell, leaves
// the field, misses the trial cell or passes it twice, or when its length is wrong.
void cleanByCells(SearchLists& l, int length) {
  const Text marker = deletionMarker(length);
  const int end = reversedEnd(l);
  for (int i = 1; i <= end; ++i) {
    Text& pattern = l.PatternList[i];
    if (pattern == marker) continue;
    const auto trialMarks = std::count(pattern.begin(), pattern.end(), TrialMark);
    const bool unfit = pattern.find(EmptyCell) != Text::npos ||
                       static_cast<int>(pattern.size()) != length ||
                       pattern.find(EdgeCell) != Text::npos || trialMarks != 1;
    if (unfit) pattern = marker;
  }
}

// --- Compaction ---

void compact(SearchLists& l, int length) {
  const Text marker = deletionMarker(length);
  const int end = reversedEnd(l);
  for (int i = 1; i <= PatternCapacity; ++i) {
    l.PatternScratch[i] = l.PatternList[i];
    l.PathScratch[i] = l.PathList[i];
  }
  int kept = 0;
  for (int i = 1; i <= end; ++i) {
    const Text& pattern = l.PatternScratch[i];
    const Text& path = l.PathScratch[i];
    if (pattern == marker || static_cast<int>(pattern.size()) != length ||
        static_cast<int>(path.size()) != 2 * length)
      continue;
    ++kept;
    l.PatternList[kept] = pattern;
    l.PathList[kept] = path;
  }
  l.PatternCount = kept;
}

// --- Matching ---

// The bytes of a text of at most 8 characters, packed into one number.
std::uint64_t pack(std::string_view text) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    key |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  return key;
}

// The surviving patterns of one length, compiled for the scan.
class CompiledPatterns {
 public:
  CompiledPatterns(const SearchLists& l, int length) : length_(static_cast<std::size_t>(length)) {
    for (int i = 1; i <= l.PatternCount; ++i) {
      const Text& pattern = l.PatternList[i];
      std::uint64_t trialBytes = 0;
      for (std::size_t j = 0; j < pattern.size(); ++j)
        if (pattern[j] == TrialMark) trialBytes |= std::uint64_t{0xFF} << (8 * j);
      const std::size_t g = groupFor(trialBytes, length);
      groups_[g].entries.push_back({pack(pattern), i});
      // The bytes this pattern holds in its fixed places let a line pass the group's filter.
      for (std::size_t j = 0; j < length_; ++j)
        if (((trialBytes >> (8 * j)) & 0xFF) == 0)
          accepts_[j][static_cast<unsigned char>(pattern[j])] |= std::uint64_t{1} << g;
    }
    for (Group& group : groups_) group.index();
  }

  bool empty() const { return groups_.empty(); }

  // Calls `fits(i)` for every pattern i that fits `line` (of the patterns' length), in pattern
  // order.
  template <typename Fits>
  void forEachFit(std::string_view line, Fits&& fits) {
    // A group can hold a fitting pattern only if every fixed place of the line holds a byte
    // that some pattern of the group holds there: one table look-up per place turns most
    // lines away before any hashing.
    std::uint64_t groups = allGroups_;
    for (std::size_t j = 0; j < length_ && groups != 0; ++j)
      groups &= accepts_[j][static_cast<unsigned char>(line[j])];
    if (groups == 0) return;
    const std::uint64_t bytes = pack(line);
    found_.clear();
    for (std::size_t g = 0; g < groups_.size(); ++g) {
      if ((groups >> g & 1) == 0) continue;
      const Group& group = groups_[g];
      const auto [first, last] = group.find((bytes & group.fixedBytes) | group.trialBytes);
      found_.insert(found_.end(), first, last);
    }
    if (groups_.size() > 1) std::sort(found_.begin(), found_.end());
    for (const int i : found_) fits(i);
  }

 private:
  struct Entry {
    std::uint64_t key;
    int pattern;
  };

  // The patterns with '-' in the same places. `key` is a pattern's bytes, '-' included; a
  // line fits the pattern when its bytes with those places set to '-' equal the key.
  struct Group {
    static constexpr std::int32_t FreeSlot = -1;

    std::uint64_t trialMask = 0;      // 0xFF in the wildcard places
    std::uint64_t trialBytes = 0;     // '-' in the wildcard places
    std::uint64_t fixedBytes = 0;     // 0xFF in the other places of the length
    std::vector<Entry> entries;       // sorted by key, then pattern order
    std::vector<std::int32_t> slots;  // open hash of the keys: first entry of the key, or FreeSlot
    std::uint64_t slotMask = 0;

    void index() {
      std::stable_sort(entries.begin(), entries.end(),
                       [](const Entry& a, const Entry& b) { return a.key < b.key; });
      std::size_t size = 4;
      while (size < 2 * entries.size()) size *= 2;
      slots.assign(size, FreeSlot);
      slotMask = size - 1;
      for (std::size_t e = 0; e < entries.size(); ++e) {
        if (e > 0 && entries[e].key == entries[e - 1].key) continue;
        std::uint64_t h = hash(entries[e].key);
        while (slots[h] != FreeSlot) h = (h + 1) & slotMask;
        slots[h] = static_cast<std::int32_t>(e);
      }
      patterns.reserve(entries.size());
      for (const Entry& e : entries) patterns.push_back(e.pattern);
    }

    // The pattern numbers whose key is `key`, as a range of `patterns`.
    std::pair<const int*, const int*> find(std::uint64_t key) const {
      for (std::uint64_t h = hash(key);; h = (h + 1) & slotMask) {
        const std::int32_t e = slots[h];
        if (e == FreeSlot) return {nullptr, nullptr};
        if (entries[static_cast<std::size_t>(e)].key != key) continue;
        std::size_t end = static_cast<std::size_t>(e);
        while (end < entries.size() && entries[end].key == key) ++end;
        return {patterns.data() + e, patterns.data() + end};
      }
    }

    std::uint64_t hash(std::uint64_t key) const {
      return (key * 0x9E3779B97F4A7C15ULL >> 32) & slotMask;
    }

    std::vector<int> patterns;  // the pattern numbers of `entries`, in the same order
  };

  // The group of the patterns with '-' in the places that `trialBytes` marks with 0xFF: at
  // most one group for each set of places of the length.
  std::size_t groupFor(std::uint64_t trialBytes, int length) {
    for (std::size_t g = 0; g < groups_.size(); ++g)
      if (groups_[g].trialMask == trialBytes) return g;
    const std::size_t g = groups_.size();
    if (g >= 64) throw std::length_error("more pattern groups than the filter can tell apart");
    Group& group = groups_.emplace_back();
    const std::uint64_t lengthBytes =
        length >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * length)) - 1;
    group.trialMask = trialBytes;
    group.trialBytes = pack(Text(8, TrialMark)) & trialBytes;
    group.fixedBytes = lengthBytes & ~trialBytes;
    allGroups_ |= std::uint64_t{1} << g;
    // Every byte passes the places where this group has its '-'.
    for (std::size_t j = 0; j < length_; ++j)
      if (((trialBytes >> (8 * j)) & 0xFF) != 0)
        for (auto& accept : accepts_[j]) accept |= std::uint64_t{1} << g;
    return g;
  }

  std::size_t length_;
  std::vector<Group> groups_;
  std::uint64_t allGroups_ = 0;
  // accepts_[j][b]: the groups in which a line with byte b in place j may still fit.
  std::array<std::array<std::uint64_t, 256>, 8> accepts_{};
  std::vector<int> found_;
};

// Scans the word list from its first line up to the last line read for `length` letters, for
// the words of that length that fit the surviving patterns; every (pattern, word) fit is a
// candidate, up to the candidate slots. Returns the number of lines read.
int match(SearchLists& l, int length, TextFile& file) {
  l.CandidateCount = 0;
  const int lastLine = computerLastLine(length);
  CompiledPatterns patterns(l, length);
  file.reset();
  int lines = 0;
  Text line;
  while (!file.eof()) {
    file.readLine(line);
    // Only a word can fit: '-' takes any byte, and a line of other bytes would put them on
    // the board.
    if (static_cast<int>(line.size()) == length && !patterns.empty() &&
        l.CandidateCount < MaxCandidates && isWord(line)) {
      patterns.forEachFit(line, [&](int i) {
        if (l.CandidateCount >= MaxCandidates) return;
        ++l.CandidateCount;
        l.CandidateWords[l.CandidateCount] = line;
        l.CandidatePaths[l.CandidateCount] = l.PathList[i];
      });
    }
    if (++lines >= lastLine) break;
  }
  return lines;
}

// The lengths the computer plays: those the word list has a last line for.
constexpr bool searchedLength(int length) { return computerLastLine(length) > 0; }
static_assert(!searchedLength(ShortestWord - 1) && searchedLength(ShortestWord) &&
                  searchedLength(LongestComputerWord) && !searchedLength(LongestComputerWord + 1),
              "the word list gives a last line for every length the computer looks for");

}  // namespace

void reverseRecords(SearchLists& l) { reverse(l); }

void cleanRecords(SearchLists& l, int length) {
  if (length == 3) return cleanThree(l);
  if (searchedLength(length)) cleanByCells(l, length);
}

void compactRecords(SearchLists& l, int length) {
  if (searchedLength(length)) compact(l, length);
}

int matchRecords(SearchLists& l, int length, TextFile& wordList) {
  if (searchedLength(length)) return match(l, length, wordList);
  l.CandidateCount = 0;
  return 0;
}

}  // namespace zurvo
