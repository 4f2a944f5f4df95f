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
// or until the reader goes away, which ends it with status 1 as any lost
// output does. See raw_output.h for the exact mapping.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "random/algorithms.h"
#include "random/uniform_generator.h"
#include "tools/raw_output.h"
#include "tools/tool_arguments.h"
#include "tools/tool_output.h"

namespace {

constexpr char kUsage[] =
    "usage: numora-deviates shuffled|minimal|combined SEED COUNT\n"
    "       numora-deviates --raw shuffled|minimal|combined SEED [WORDS]\n";

// The algorithms by name, in the order of kAlgorithmNames.
const std::initializer_list<std::string_view> kAlgorithmNames = {
    "shuffled", "minimal", "combined"};
constexpr numora::DeviateFunction kAlgorithms[] = {
    numora::shuffledMinimalStandard,
    numora::minimalStandard,
    numora::combinedShuffled,
};

// Room for a line: 24 characters at most for the deviate, 11 for the state.
constexpr size_t kLineRoom = 64;

// Each line holds the deviate with 17 significant digits, as printf's "%.17g"
// writes it, then the state. std::to_chars gives the same characters as
// printf, three times faster natively and twice as fast under qemu; a
// million lines are a golden case on every target.
int printDeviates(numora::UniformGenerator& generator, uint64_t count) {
  numora::ToolOutput out("numora-deviates");
  char line[kLineRoom];
  char* const lineEnd = line + sizeof line;
  for (uint64_t i = 0; i < count && !out.failed(); ++i) {
    generator.advance();
    char* end = std::to_chars(line, lineEnd, generator.value(),
                              std::chars_format::general, 17).ptr;
    *end++ = ' ';
    end = std::to_chars(end, lineEnd, generator.state()).ptr;
    *end++ = '\n';
    out.write(std::string_view(line, static_cast<size_t>(end - line)));
  }
  return out.finish();
}

// Writes words until `words` have gone out (all of them when absent), or
// until a write fails, which is how a reader that went away ends the run.
int writeRaw(numora::UniformGenerator& generator,
             std::optional<uint64_t> words) {
  numora::ToolOutput out("numora-deviates");
  out.useBinaryMode();  // words, not text
  numora::RawWordPacker packer;
  unsigned char block[4 * numora::RawWordPacker::kBlockWords];
  uint64_t left = words.value_or(UINT64_MAX);
  while (left > 0 && !out.failed()) {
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
          return out.finish(1);
        }
        packer.add(*output);
      }
      numora::storeLittleEndian(word, block + 4 * i);
    }
    out.write(std::string_view(reinterpret_cast<const char*>(block),
                               4 * blockWords));
    left -= blockWords;
  }
  return out.finish();
}

}  // namespace

int main(int argc, char** argv) {
  numora::ToolArguments args(argc, argv);
  const bool raw = args.option("--raw");
  const numora::DeviateFunction algorithm =
      kAlgorithms[args.choice(kAlgorithmNames)];
  const auto seed = args.whole<int32_t>();
  // COUNT is required; WORDS may be left out for an endless stream.
  std::optional<uint64_t> count;
  if (!raw || args.more()) count = args.whole<uint64_t>();
  if (!args.accepted()) return numora::usageError(kUsage);

  numora::UniformGenerator generator(algorithm);
  generator.reseed(seed);
  return raw ? writeRaw(generator, count) : printDeviates(generator, *count);
}
