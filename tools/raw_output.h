#ifndef NUMORA_TOOLS_RAW_OUTPUT_H_
#define NUMORA_TOOLS_RAW_OUTPUT_H_

#include <cstdint>
#include <optional>

#include "random/uniform_generator.h"

namespace numora {

// The raw stream of numora-deviates --raw, for test suites that read 32-bit
// words (dieharder -g 200).
//
// Every algorithm's deviate is the product of an integer output and a fixed
// scale: 1 .. 2^31-2 times the double nearest 1/(2^31-1) for the minimal
// standard generators, 1 .. 2147483562 times the double nearest 1/2147483563
// for the combined one. Those outputs have 31 bits. Writing each one into a
// 32-bit word would leave the top bit of every word 0, and the suites' bit
// tests would fail on that alone. So the 31 bits of each output, most
// significant first, are laid end to end as one bit stream, and the stream
// is cut into 32-bit words: 32 outputs fill 31 words, and the word
// boundaries move one bit against the outputs with every word. Each word is
// written as 4 bytes, least significant first, the order in which dieharder
// reads a word on x86-64 and arm64.

// The integer output behind one deviate of `algorithm`, or nothing when the
// deviate is not exactly that output's product (which would mean the
// mapping above no longer holds). Precondition: algorithm is one of the
// three in random/algorithms.h.
std::optional<uint32_t> rawOutput(DeviateFunction algorithm, double deviate);

// Lays 31-bit outputs end to end and hands out whole 32-bit words.
class RawWordPacker {
 public:
  // Words written in one block by the tool.
  static constexpr int kBlockWords = 16384;

  // Precondition: takeWord has emptied the packer since the last add, so
  // that at most 31 bits wait.
  void add(uint32_t output) {
    pending_ = (pending_ << kOutputBits) | (output & kOutputMask);
    pendingBits_ += kOutputBits;
  }
  // The next whole word, if 32 bits are waiting.
  bool takeWord(uint32_t& word) {
    if (pendingBits_ < 32) return false;
    pendingBits_ -= 32;
    word = static_cast<uint32_t>(pending_ >> pendingBits_);
    return true;
  }

 private:
  static constexpr int kOutputBits = 31;             // bits of every output
  static constexpr uint32_t kOutputMask = 0x7FFFFFFF;  // those bits
  uint64_t pending_ = 0;  // waiting bits in its low pendingBits_ bits
  int pendingBits_ = 0;   // 0 .. 62
};

inline void storeLittleEndian(uint32_t word, unsigned char* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(word >> (8 * i));
}

}  // namespace numora

#endif  // NUMORA_TOOLS_RAW_OUTPUT_H_
