// numora-deviates ALGORITHM SEED COUNT
//
// Reseeds one generator with SEED and advances it COUNT times, printing each
// deviate with 17 significant digits and the state after the call, so that
// the algorithms can be compared with other implementations and with
// published values.

#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "random/algorithms.h"
#include "random/uniform_generator.h"

namespace {

// Status for a missing or malformed argument.
constexpr int kUsageStatus = 2;
constexpr char kUsage[] =
    "usage: numora-deviates shuffled|minimal|combined SEED COUNT\n";

struct NamedAlgorithm {
  std::string_view name;
  numora::DeviateFunction algorithm;
};

constexpr NamedAlgorithm kAlgorithms[] = {
    {"shuffled", numora::shuffledMinimalStandard},
    {"minimal", numora::minimalStandard},
    {"combined", numora::combinedShuffled},
};

numora::DeviateFunction algorithmNamed(std::string_view name) {
  for (const NamedAlgorithm& entry : kAlgorithms) {
    if (entry.name == name) return entry.algorithm;
  }
  return nullptr;
}

// The whole text must be a decimal number that fits: no sign for unsigned
// types, no blanks, no trailing characters.
template <typename Integer>
bool parseWhole(std::string_view text, Integer& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

int main(int argc, char** argv) {
  numora::DeviateFunction algorithm = nullptr;
  int32_t seed = 0;
  uint64_t count = 0;
  if (argc != 4 || (algorithm = algorithmNamed(argv[1])) == nullptr ||
      !parseWhole(argv[2], seed) || !parseWhole(argv[3], count)) {
    std::fputs(kUsage, stderr);
    return kUsageStatus;
  }

  numora::UniformGenerator generator(algorithm);
  generator.reseed(seed);
  for (uint64_t i = 0; i < count; ++i) {
    generator.advance();
    std::printf("%.17g %" PRId32 "\n", generator.value(), generator.state());
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
