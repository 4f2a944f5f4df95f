#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "draw/draw_round.h"
#include "draw/number_lines.h"
#include "output/byte_sink.h"
#include "output/output_buffer.h"
#include "random/uniform_generator.h"

namespace numora {
namespace {

class DiscardSink : public ByteSink {
 public:
  int write(const char* data, size_t size) override {
    benchmark::DoNotOptimize(data);
    benchmark::DoNotOptimize(size);
    return 0;
  }
};

constexpr int32_t kLow = 1;     // the default range
constexpr int32_t kSize = 34;   // 1 .. 34
constexpr size_t kBatch = 4096;  // numbers written per iteration

// Drawn numbers, so that the digit counts vary as they do in a run.
std::vector<int32_t> drawnNumbers() {
  UniformGenerator generator;
  generator.reseed(1);
  std::vector<int32_t> numbers(kBatch);
  for (int32_t& n : numbers) n = kLow + generator.advance().scaleToInt(kSize);
  return numbers;
}

// std::to_chars for every number.
void formatEachNumber(benchmark::State& state) {
  const std::vector<int32_t> numbers = drawnNumbers();
  DiscardSink sink;
  auto out = std::make_unique<OutputBuffer>(sink);
  for (auto _ : state) {
    for (int32_t n : numbers) out->writeNumberLine(n);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(formatEachNumber);

// The run's way: lines made once per number of the range, then copied.
void copyFromNumberLines(benchmark::State& state) {
  const std::vector<int32_t> numbers = drawnNumbers();
  DiscardSink sink;
  auto out = std::make_unique<OutputBuffer>(sink);
  NumberLines lines(kLow, kSize);
  for (auto _ : state) {
    const int32_t* next = numbers.data();
    out->writeLines(kBatch, [&](char* at) { return lines.put(*next++, at); });
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(copyFromNumberLines);

// Drawing and writing in one loop, as a round without /u or /s runs.
void drawAndWrite(benchmark::State& state) {
  DiscardSink sink;
  auto out = std::make_unique<OutputBuffer>(sink);
  NumberLines lines(kLow, kSize);
  UniformGenerator generator;
  generator.reseed(1);
  const RoundPlan plan{static_cast<int32_t>(kBatch), kLow, kSize, false,
                       false};
  for (auto _ : state) {
    out->writeLines(kBatch, [&](char* at) {
      return lines.put(drawNumber(generator, plan), at);
    });
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(drawAndWrite);

}  // namespace
}  // namespace numora
