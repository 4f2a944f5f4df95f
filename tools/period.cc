// numora-period SEED PERIODS
//
// Looks for the period of the default algorithm, reseeded with SEED.
// Its minimal standard state has period P = 2^31 - 2 (16807 is a primitive
// root of 2^31 - 1), so the whole generator, state plus shuffle table plus
// last output, repeats after a multiple of P or not at all within reach.
// The tool takes a window of L outputs at the start of each of PERIODS + 1
// stretches of P draws and compares every pair. If two windows m P apart
// agree and the first of them read every slot of the table, then at the end
// of the windows the table, the last output and the state agree too (every
// slot was read, so it was also rewritten with the same state), and the
// generator repeats with a period that divides m P. If no two agree, the
// period is longer than PERIODS times P.

#include <cinttypes>
#include <cstdint>
#include <vector>

#include "random/algorithms.h"
#include "random/seeds.h"
#include "random/shuffle_table.h"
#include "random/uniform_generator.h"
#include "tools/raw_output.h"
#include "tools/tool_arguments.h"
#include "tools/tool_output.h"

namespace {

constexpr char kUsage[] =
    "usage: numora-period SEED PERIODS (SEED not a multiple of 2147483647,\n"
    "       PERIODS from 1 to 1000)\n";
// The longest search: its windows take 16 MiB, and it runs for hours.
constexpr int kLargestPeriods = 1000;
// Outputs in each window; far more than the table needs to have every slot
// read.
constexpr uint64_t kWindow = 4096;
// 2^31 - 2: the period of the minimal standard state.
constexpr uint64_t kStatePeriod = 2147483646;
// An output's table slot: its top 5 of 31 bits.
constexpr int kSlotShift = 26;

uint32_t nextOutput(numora::UniformGenerator& generator) {
  // The default algorithm's deviates are always exact products.
  return *numora::rawOutput(generator.algorithm(), generator.advance().value());
}

// The window's outputs, and whether the draws after its first read every
// slot (the slot of a draw is chosen by the output before it).
struct Window {
  std::vector<uint32_t> outputs;
  bool readsEverySlot = false;
};

Window takeWindow(numora::UniformGenerator& generator) {
  Window window;
  bool read[numora::kShuffleTableSize] = {};
  int slotsRead = 0;
  for (uint64_t i = 0; i < kWindow; ++i) {
    window.outputs.push_back(nextOutput(generator));
    const int slot = static_cast<int>(window.outputs.back() >> kSlotShift);
    if (i + 1 < kWindow && !read[slot]) {
      read[slot] = true;
      ++slotsRead;
    }
  }
  window.readsEverySlot = slotsRead == numora::kShuffleTableSize;
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  numora::ToolArguments args(argc, argv);
  const auto seed = args.whole<int32_t>();
  const int periods = args.whole<int>(1, kLargestPeriods);
  args.require(!numora::isStuckSeed(seed));  // its state stays 0
  if (!args.accepted()) return numora::usageError(kUsage);

  numora::ToolOutput out("numora-period");
  numora::UniformGenerator generator(numora::shuffledMinimalStandard);
  generator.reseed(seed);
  std::vector<Window> windows;
  for (int m = 0; m <= periods; ++m) {
    windows.push_back(takeWindow(generator));
    for (int earlier = 0; earlier < m; ++earlier) {
      if (windows[earlier].readsEverySlot &&
          windows[earlier].outputs == windows[m].outputs) {
        out.print("seed %" PRId32 ": repeats after %d x %" PRIu64
                  " draws, from draw %" PRIu64 " on at the latest\n",
                  seed, m - earlier, kStatePeriod,
                  earlier * kStatePeriod + kWindow + 1);
        return out.finish();
      }
    }
    // Agreeing outputs in this window and the one before, by chance.
    if (m > 0) {
      uint64_t agreeing = 0;
      for (uint64_t i = 0; i < kWindow; ++i) {
        agreeing += windows[m].outputs[i] == windows[m - 1].outputs[i];
      }
      out.print("after %d x %" PRIu64 " draws: %" PRIu64 " of %" PRIu64
                " outputs as one period earlier; no repeat yet\n",
                m, kStatePeriod, agreeing, kWindow);
      out.flush();
    }
    // A lost line ends the search: nobody would see its result.
    if (m == periods || out.failed()) break;
    for (uint64_t i = kWindow; i < kStatePeriod; ++i) generator.advance();
  }
  out.print("seed %" PRId32 ": no repeat within %d x %" PRIu64
            " draws: the period is longer\n",
            seed, periods, kStatePeriod);
  return out.finish();
}
