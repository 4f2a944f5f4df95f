#ifndef NUMORA_DRAW_NUMBER_SET_H_
#define NUMORA_DRAW_NUMBER_SET_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace numora {

// The numbers a round holds so far, as offsets 0 .. size-1 from the low
// limit, one bit each: 8 KiB for the whole 16-bit range, so the table stays
// in the first-level cache and asking whether a number is new costs one
// load. The owner empties it after each round, member by member or by
// walking it, so that emptying costs what the round cost and not what the
// range would.
class NumberSet {
 public:
  explicit NumberSet(int32_t size)
      : words_((static_cast<size_t>(size) + kWordBits - 1) / kWordBits) {}

  // Adds offset; returns false when it was already a member.
  bool insert(int32_t offset) {
    uint64_t& word = words_[wordOf(offset)];
    const uint64_t bit = bitOf(offset);
    if ((word & bit) != 0) return false;
    word |= bit;
    return true;
  }
  // Adds offset without asking, so no branch depends on the answer.
  void add(int32_t offset) { words_[wordOf(offset)] |= bitOf(offset); }
  void erase(int32_t offset) { words_[wordOf(offset)] &= ~bitOf(offset); }

  // Calls visit(offset) for every member in ascending order and leaves the
  // set empty. Costs one step per 64 offsets of the range plus one per
  // member.
  template <typename Visit>
  void drain(Visit visit) {
    for (size_t w = 0; w < words_.size(); ++w) {
      uint64_t word = words_[w];
      if (word == 0) continue;
      words_[w] = 0;
      const auto base = static_cast<int32_t>(w * kWordBits);
      do {
        visit(base + std::countr_zero(word));
        word &= word - 1;  // drops the lowest member
      } while (word != 0);
    }
  }

 private:
  static constexpr size_t kWordBits = 64;  // offsets per word

  static size_t wordOf(int32_t offset) {
    return static_cast<size_t>(offset) / kWordBits;
  }
  static uint64_t bitOf(int32_t offset) {
    return uint64_t{1} << (static_cast<size_t>(offset) % kWordBits);
  }

  std::vector<uint64_t> words_;
};

}  // namespace numora

#endif  // NUMORA_DRAW_NUMBER_SET_H_
