#include "draw/draw_round.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/draw_run.h"
#include "draw/keyboard.h"
#include "random/uniform_generator.h"
#include "tests/expected_texts.h"
#include "tests/string_sink.h"

namespace numora {
namespace {

using Round = std::vector<int32_t>;

// The plain rule that the fast drawer must reproduce: a linear search of the
// positions filled so far, and qsort with a -1/0/1 comparison.
int compareNumbers(const void* a, const void* b) {
  const int32_t x = *static_cast<const int32_t*>(a);
  const int32_t y = *static_cast<const int32_t*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

Round referenceRound(UniformGenerator& generator, const RoundPlan& plan) {
  Round numbers(static_cast<size_t>(plan.numDraw));
  size_t filled = 0;
  while (filled < numbers.size()) {
    const int32_t x = plan.low + generator.advance().scaleToInt(plan.rangeSize);
    bool repeat = false;
    for (size_t i = 0; i < filled && plan.unique && !repeat; ++i) {
      repeat = numbers[i] == x;
    }
    if (!repeat) numbers[filled++] = x;
  }
  if (plan.sorted && !numbers.empty()) {  // qsort takes no null array
    std::qsort(numbers.data(), numbers.size(), sizeof numbers[0],
               compareNumbers);
  }
  return numbers;
}

std::vector<Round> referenceRounds(int32_t seed, const RoundPlan& plan,
                                   int rounds) {
  UniformGenerator generator;
  generator.reseed(seed);
  std::vector<Round> result;
  for (int i = 0; i < rounds; ++i) {
    result.push_back(referenceRound(generator, plan));
  }
  return result;
}

// One drawer for all rounds, so that each round starts from the tables the
// round before left behind.
std::vector<Round> drawnRounds(int32_t seed, const RoundPlan& plan,
                               int rounds) {
  UniformGenerator generator;
  generator.reseed(seed);
  RoundDrawer drawer(plan);
  std::vector<Round> result;
  for (int i = 0; i < rounds; ++i) {
    Round numbers(static_cast<size_t>(plan.numDraw));
    drawer.draw(generator, numbers.data());
    result.push_back(numbers);
  }
  return result;
}

RoundPlan plan(int32_t numDraw, int32_t low, int32_t high, bool unique,
               bool sorted) {
  return {numDraw, low, high - low + 1, unique, sorted};
}

TEST(RoundDrawer, GivesTheRoundsOfTheLinearSearchAndComparisonSort) {
  const RoundPlan plans[] = {
      plan(50, 1, 6, false, false),  // a small range forces repeats
      plan(50, 1, 6, false, true),
      plan(6, 1, 6, true, false),  // the whole range, in drawn order
      plan(6, 1, 6, true, true),
      plan(6, 1, 49, true, true),
      plan(64, 0, 63, true, false),  // exactly one word of the table
      plan(65, 0, 64, true, true),   // one offset into the next word
      plan(2000, -1000, 999, true, false),
      plan(2000, -1000, 999, true, true),
      plan(300, -100, -1, false, true),  // negative limits
      plan(100, -100, -1, true, true),
      plan(30, -32768, -32768, false, true),  // a range of one number
      plan(1, 32767, 32767, true, true),
      plan(0, 1, 34, true, true),
      // The full 16-bit range, dense enough to be read back in order...
      plan(5000, -32768, 32767, true, true),
      plan(5000, -32768, 32767, false, true),
      plan(5000, -32768, 32767, true, false),
      plan(5000, -32768, 32767, false, false),
      // ... and so sparse that sorting the round is cheaper.
      plan(7, -32768, 32767, true, true),
      plan(7, -32768, 32767, false, true),
      plan(1, -32768, 32767, true, true),
  };
  for (const int32_t seed : {1, 12345, -77, 2147483646}) {
    for (const RoundPlan& p : plans) {
      SCOPED_TRACE(::testing::Message()
                   << "seed " << seed << ", " << p.numDraw << " from "
                   << p.low << " +" << p.rangeSize << (p.unique ? " /u" : "")
                   << (p.sorted ? " /s" : ""));
      EXPECT_EQ(drawnRounds(seed, p, 4), referenceRounds(seed, p, 4));
    }
  }
}

TEST(RoundDrawer, DrawsTheLargestUniqueRoundLikeTheReference) {
  // 32768 is what a request for -32768 numbers becomes.
  const RoundPlan p = plan(32768, -32768, 32767, true, true);
  EXPECT_EQ(drawnRounds(3, p, 1), referenceRounds(3, p, 1));
}

class NoKeyboard : public Keyboard {
 public:
  void waitForKey() override {}
};

// The whole output of a run, as the reference rule makes it.
std::string referenceOutput(int32_t seed, const RoundPlan& plan,
                            int rounds) {
  std::string text = "\n";
  const std::vector<Round> all = referenceRounds(seed, plan, rounds);
  for (int i = 0; i < rounds; ++i) {
    if (rounds > 1) text += "Drawing round number " + std::to_string(i + 1) + "\n";
    for (int32_t n : all[static_cast<size_t>(i)]) text += std::to_string(n) + "\n";
    if (i + 1 < rounds) text += "\n";
  }
  return text + NUMORA_EXPECTED_NOTICE;
}

TEST(DrawRun, WritesTheRoundsOfTheReferenceRule) {
  struct Case {
    std::vector<const char*> args;
    int32_t seed;
    RoundPlan plan;
    int rounds;
  };
  const Case cases[] = {
      {{"-s1"}, 1, plan(7, 1, 34, false, false), 1},
      {{"-s12345", "-r3", "-n6", "-h49", "/u", "/s"},
       12345, plan(6, 1, 49, true, true), 3},
      // More than one buffer's worth of numbers written as they are drawn.
      {{"-s7", "-r4", "-n3000", "-l-32768", "-h32767"},
       7, plan(3000, -32768, 32767, false, false), 4},
      {{"-s9", "-r3", "-n500", "-l-3", "-h3", "/s"},
       9, plan(500, -3, 3, false, true), 3},
      {{"-s-5", "-r2", "-n40", "-l-20", "-h20", "/u"},
       -5, plan(40, -20, 20, true, false), 2},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"numora"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    StringSink out;
    StringSink err;
    NoKeyboard keyboard;
    SCOPED_TRACE(c.args.front());
    EXPECT_EQ(runDraw(static_cast<int>(argv.size()), argv.data(),
                      {out, err, keyboard}),
              0);
    EXPECT_EQ(out.text, referenceOutput(c.seed, c.plan, c.rounds));
    EXPECT_EQ(err.text, "");
  }
}

}  // namespace
}  // namespace numora
