// numora-deviates ALGORITHM SEED COUNT
// numora-deviates --raw ALGORITHM SEED [WORDS]
//
// The first form reseeds one generator with SEED and advances it COUNT
// times, printing each deviate with 17 significant digits and the state
// after the call, so that the algorithms can be compared with other
// implementations and with published values.
//
// The second form writes the algorithm's integer outputs as a binary stream
// of 32-bit words for statistical test suites such as dieharder: WORDS words,
// or until the reader goes away. See raw_output.h for the exact mapping.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "random/algorithms.h"
#include "random/uniform_generator.h"
#include "tools/raw_output.h"

namespace {

// Status for a missing or malformed argument.
constexpr int kUsageStatus = 2;
constexpr char kUsage[] =
    "usage: numora-deviates shuffled|minimal|combined SEED COUNT\n"
    "       numora-deviates --raw shuffled|minimal|combined SEED [WORDS]\n";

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

int printDeviates(numora::UniformGenerator& generator, uint64_t count) {
  for (uint64_t i = 0; i < count; ++i) {
    generator.advance();
    std::printf("%.17g %" PRId32 "\n", generator.value(), generator.state());
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// Writes words until `words` have gone out (all of them when absent) or the
// reader has closed the pipe, which ends the run quietly as it ends a filter.
int writeRaw(numora::UniformGenerator& generator,
             std::optional<uint64_t> words) {
#ifdef _WIN32
  // Words, not text: no LF may become CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);  // a closed pipe shows up as EPIPE instead
#endif
  numora::RawWordPacker packer;
  unsigned char block[4 * numora::RawWordPacker::kBlockWords];
  uint64_t left = words.value_or(UINT64_MAX);
  while (left > 0) {
    const size_t blockWords = static_cast<size_t>(
        std::min<uint64_t>(left, numora::RawWordPacker::kBlockWords));
    for (size_t i = 0; i < blockWords; ++i) {
      uint32_t word;
      while (!packer.takeWord(word)) {
        const std::optional<uint32_t> output =
            numora::rawOutput(generator.algorithm(), generator.advance().value());
        if (!output) {
          std::fputs("numora-deviates: a deviate is not the product of an "
                     "integer output; the raw mapping does not hold\n",
                     stderr);
          return 1;
        }
        packer.add(*output);
      }
      numora::storeLittleEndian(word, block + 4 * i);
    }
    if (std::fwrite(block, 4, blockWords, stdout) != blockWords) break;
    left -= blockWords;
  }
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  if (errno == EPIPE) return 0;
  std::fprintf(stderr, "numora-deviates: write error: %s\n",
               std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool raw = argc >= 2 && std::string_view(argv[1]) == "--raw";
  const int first = raw ? 2 : 1;  // index of ALGORITHM
  const int given = argc - first;
  numora::DeviateFunction algorithm = nullptr;
  int32_t seed = 0;
  uint64_t count = 0;
  const bool countGiven = given == 3;
  const bool argumentsFit = raw ? (given == 2 || given == 3) : given == 3;
  if (!argumentsFit ||
      (algorithm = algorithmNamed(argv[first])) == nullptr ||
      !parseWhole(argv[first + 1], seed) ||
      (countGiven && !parseWhole(argv[first + 2], count))) {
    std::fputs(kUsage, stderr);
    return kUsageStatus;
  }

  numora::UniformGenerator generator(algorithm);
  generator.reseed(seed);
  if (!raw) return printDeviates(generator, count);
  return writeRaw(generator,
                  countGiven ? std::optional<uint64_t>(count) : std::nullopt);
}
