#include "draw/draw_run.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/command_line.h"
#include "draw/diagnostics.h"
#include "draw/draw_round.h"
#include "draw/draw_settings.h"
#include "draw/number_lines.h"
#include "draw/output_buffer.h"
#include "draw/texts.h"
#include "platform/clocks.h"
#include "random/uniform_generator.h"

namespace numora {
namespace {

// 2^31 - 1: a seed that is a multiple of it leaves the generator at 0.
constexpr int32_t kStuckSeedModulus = 2147483647;

struct RunPlan {
  int32_t rounds = 0;  // 0 .. 32768
  RoundPlan round;
  bool pause = false;
};

// Repairs what can be repaired, each repair with its warning line.
RunPlan normalise(const DrawSettings& settings, Diagnostics& diagnostics) {
  RunPlan plan;
  // Widened before negating: -(-32768) has no 16-bit value.
  plan.rounds = settings.rounds;
  if (plan.rounds < 0) {
    plan.rounds = -plan.rounds;
    diagnostics.line(
        "Number of rounds to draw was negative. Changed to absolute value.");
  }
  int32_t numDraw = settings.numDraw;
  if (numDraw < 0) {
    numDraw = -numDraw;
    diagnostics.line("Number of draws was negative. Changed to absolute value.");
  }
  int32_t low = settings.low;
  int32_t high = settings.high;
  if (low > high) {
    std::swap(low, high);
    diagnostics.line("Low limit higher than high limit. Values swapped.");
  }
  const int32_t rangeSize = high - low + 1;
  // A unique round with more numbers than the range holds would never end.
  if (settings.unique && numDraw > rangeSize) {
    numDraw = rangeSize;
    diagnostics.line(
        "Number of unique draws was larger than the range. Changed to range "
        "size.");
  }
  plan.round = {numDraw, low, rangeSize, settings.unique, settings.sorted};
  plan.pause = settings.pause;
  return plan;
}

int32_t clockSeed() {
  const uint32_t seconds = calendarSeconds();  // time first, then clock
  const uint32_t ticks = processTicks();
  return static_cast<int32_t>(ticks - seconds);
}

// A generator stuck at 0 draws only the low limit, so a unique round of two
// or more numbers could never be completed.
bool roundsCanFinish(const RunPlan& plan, int32_t seed) {
  return !(plan.round.unique && plan.round.numDraw >= 2 && plan.rounds >= 1 &&
           seed % kStuckSeedModulus == 0);
}

// putLine(number, out) stores the number's line at out, in
// OutputBuffer::kNumberLineMax bytes at most, and returns its end.
template <typename PutLine>
void drawRounds(const RunPlan& plan, UniformGenerator& generator,
                OutputBuffer& out, Keyboard& keyboard, PutLine putLine) {
  const RoundPlan& round = plan.round;
  const auto numDraw = static_cast<size_t>(round.numDraw);
  // The draw buffer is reused by every round; a round that is neither
  // unique nor sorted goes straight to the output and needs none.
  const bool buffered = round.unique || round.sorted;
  std::vector<int32_t> numbers(buffered ? numDraw : 0);
  RoundDrawer drawer(round);
  out.endLine();
  // A failed write ends the run: nothing more could reach the reader.
  for (int32_t i = 0; i < plan.rounds && out.error() == 0; ++i) {
    if (plan.rounds > 1) {
      out.write("Drawing round number ");
      out.writeNumberLine(i + 1);
    }
    if (buffered) {
      if (numDraw > 0) drawer.draw(generator, numbers.data());
      const int32_t* next = numbers.data();
      out.writeLines(numDraw, [&](char* at) { return putLine(*next++, at); });
    } else {
      // Nothing to compare or reorder: each number is written as it is
      // drawn, so that drawing one overlaps with writing the one before.
      out.writeLines(numDraw, [&](char* at) {
        return putLine(drawNumber(generator, round), at);
      });
    }
    const bool lastRound = plan.rounds - i <= 1;
    if (lastRound) break;
    out.endLine();  // shows the round before a pause
    if (plan.pause && out.error() == 0) keyboard.waitForKey();
  }
}

// A table of number lines pays once the run writes at least as many numbers
// as the range holds: each line is then formatted about once and copied
// from then on. A smaller run formats every number, so that its memory
// follows what it writes and not the range (the table of the whole 16-bit
// range takes 512 KiB).
void drawAndWriteRounds(const RunPlan& plan, UniformGenerator& generator,
                        OutputBuffer& out, Keyboard& keyboard) {
  const int64_t written = int64_t{plan.rounds} * plan.round.numDraw;
  if (written >= plan.round.rangeSize) {
    NumberLines lines(plan.round.low, plan.round.rangeSize);
    drawRounds(plan, generator, out, keyboard,
               [&lines](int32_t number, char* at) {
                 return lines.put(number, at);
               });
  } else {
    drawRounds(plan, generator, out, keyboard, [](int32_t number, char* at) {
      return at + OutputBuffer::formatNumberLine(number, at);
    });
  }
}

// The end of every run that got past the command line: the notice, unless
// it was asked for already, then the check that all output was written,
// the close of standard output included.
int finish(TextRequests& texts, OutputBuffer& out, Diagnostics& diagnostics,
           int status) {
  texts.requestNotice();
  out.close();
  const int error = out.error();
  if (error == 0) return status;
  // A reader that went away is no news to the user, as with other filters.
  if (error != EPIPE) {
    diagnostics.line("numora: write error: ", std::strerror(error));
  }
  return 1;
}

// The run once its output buffer exists.
int drawRun(int argc, const char* const* argv, OutputBuffer& out,
            const Console& console) {
  Diagnostics diagnostics(out, console.err);
  TextRequests texts(out);
  DrawSettings settings;
  UniformGenerator generator;

  readCommandLine(argc, argv, settings, texts, diagnostics);
  if (texts.helpWritten()) return finish(texts, out, diagnostics, 0);

  const RunPlan plan = normalise(settings, diagnostics);
  const int32_t seed = settings.seed ? *settings.seed : clockSeed();
  if (!roundsCanFinish(plan, seed)) {
    diagnostics.line("numora: seed ", std::to_string(seed),
                     " draws only one number; unique numbers are impossible");
    return finish(texts, out, diagnostics, 1);
  }
  generator.reseed(seed);
  drawAndWriteRounds(plan, generator, out, console.keyboard);
  return finish(texts, out, diagnostics, 0);
}

}  // namespace

int runDraw(int argc, const char* const* argv, const Console& console) {
  std::optional<OutputBuffer> out;
  try {
    out.emplace(console.out);
    return drawRun(argc, argv, *out, console);
  } catch (const std::bad_alloc&) {
    // What was written so far still reaches the reader; then one line says
    // why the run ended. Nothing here allocates.
    if (out) out->close();
    constexpr std::string_view kMessage = "numora: out of memory\n";
    (void)console.err.write(kMessage.data(), kMessage.size());
    return 1;
  }
}

}  // namespace numora
