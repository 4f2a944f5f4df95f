#ifndef NUMORA_TESTS_FNV1A_H_
#define NUMORA_TESTS_FNV1A_H_

#include <cstdint>
#include <string_view>

namespace numora {

// 64-bit FNV-1a, a checksum of long outputs that the golden files hold
// instead of the outputs themselves. Not for anything adversarial.
class Fnv1a {
 public:
  void add(std::string_view bytes) {
    for (unsigned char c : bytes) {
      hash_ = (hash_ ^ c) * kPrime;
    }
  }
  // The eight bytes of v, lowest first, whatever the machine's byte order.
  void add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      hash_ = (hash_ ^ ((v >> (8 * i)) & 0xFF)) * kPrime;
    }
  }
  uint64_t value() const { return hash_; }

 private:
  static constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325u;
  static constexpr uint64_t kPrime = 0x100000001b3u;
  uint64_t hash_ = kOffsetBasis;
};

}  // namespace numora

#endif  // NUMORA_TESTS_FNV1A_H_
