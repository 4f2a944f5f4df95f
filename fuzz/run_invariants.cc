/*
 * Decides whether one captured run kept the program's rules. expectRun turns the parsed settings
 * into an ExpectedRun on its own terms; work lets the fuzzer skip costly command lines; checkRun
 * compares status, standard error's head, standard output and the pause count against it. Standard
 * output is read back with LineReader: the notice is cut off first, then checkDraws parses each
 * round with readNumber and hands it to checkRound. Any broken rule ends the process through
 * violation.
 */
#include "fuzz/run_invariants.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/texts.h"
#include "fuzz/capture.h"
#include "output/output_buffer.h"
#include "random/seeds.h"

namespace numora {
namespace {

// Aborts rather than returning, so the fuzzer records a crash for the input. %.* prints the views,
// which need not end in a NUL.
[[noreturn]] void violation(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "broken invariant: %.*s: %.*s\n",
               static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

void require(bool holds, std::string_view what, std::string_view detail = {}) {
  if (!holds) violation(what, detail);
}

// Renders a text through a real OutputBuffer into a string, so the checks compare against exactly
// what texts.cc writes.
std::string textOf(void (*writer)(OutputBuffer&)) {
  StringSink sink;
  OutputBuffer out(sink);
  writer(out);
  out.flush();
  return sink.text;
}

// Reads text line by line; every line must end with '\n'.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  bool atEnd() const { return rest_.empty(); }

  // For "7\n3" the first call returns "7" and the second aborts with "last line has no newline".
  std::string_view next() {
    require(!atEnd(), "output ends early");
    const size_t end = rest_.find('\n');
    require(end != std::string_view::npos, "last line has no newline",
            rest_);
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return line;
  }

 private:
  std::string_view rest_;
};

// A number line in plain decimal: no sign but '-', no leading zeros.
int32_t readNumber(std::string_view line) {
  int32_t value = 0;
  const auto [end, error] =
      std::from_chars(line.data(), line.data() + line.size(), value);
  require(error == std::errc() && end == line.data() + line.size(),
          "not a number line", line);
  // from_chars alone accepts "007" and "-0". Writing the value back gives "7" and "0", which
  // differ from the line and reject it. Sixteen bytes hold the eleven of "-2147483648".
  char canonical[16];
  const auto written = std::to_chars(canonical, canonical + 16, value).ptr;
  require(line == std::string_view(canonical, written - canonical),
          "number not in plain decimal", line);
  return value;
}

void checkRound(const ExpectedRun& expected, std::vector<int32_t>& round) {
  for (int32_t x : round) {
    require(x >= expected.low && x <= expected.high, "number out of limits",
            std::to_string(x));
  }
  // The order check must come before the uniqueness check, which sorts round in place and would
  // hide an unsorted round.
  if (expected.sorted) {
    require(std::is_sorted(round.begin(), round.end()), "round not sorted");
  }
  if (expected.unique) {
    std::sort(round.begin(), round.end());
    require(std::adjacent_find(round.begin(), round.end()) == round.end(),
            "number twice in a unique round");
  }
}

void checkDraws(const ExpectedRun& expected, std::string_view draws) {
  // For two rounds of one number the text reads "\nDrawing round number 1\n7\n\nDrawing round
  // number 2\n3\n". Zero rounds leave just "\n".
  LineReader lines(draws);
  require(lines.next().empty(), "no leading blank line");
  std::vector<int32_t> round;
  for (int32_t i = 0; i < expected.rounds; ++i) {
    if (expected.rounds > 1) {
      require(lines.next() == "Drawing round number " + std::to_string(i + 1),
              "round header");
    }
    round.clear();
    for (int32_t k = 0; k < expected.numDraw; ++k) {
      round.push_back(readNumber(lines.next()));
    }
    checkRound(expected, round);
    if (i + 1 < expected.rounds) {
      require(lines.next().empty(), "no blank line between rounds");
    }
  }
  require(lines.atEnd(), "output after the last round");
}

// The notice comes once, at the start when /c asked for it, else at the
// end; returns what is left around it.
std::string_view withoutNotice(std::string_view out) {
  // Built once per process. The prefix is tried first, so a notice at the start is cut there, and
  // a second copy at the end then fails checkDraws.
  static const std::string notice = textOf(writeNotice);
  if (out.substr(0, notice.size()) == notice) {
    return out.substr(notice.size());
  }
  require(out.size() >= notice.size() &&
              out.substr(out.size() - notice.size()) == notice,
          "no notice");
  return out.substr(0, out.size() - notice.size());
}

}  // namespace

bool ExpectedRun::stuck() const {
  // One number cannot repeat, so only rounds of two or more are refused. With a one-value range,
  // expectRun has already capped numDraw at 1.
  return unique && numDraw >= 2 && rounds >= 1 && seed && isStuckSeed(*seed);
}

uint64_t ExpectedRun::work(uint64_t limit) const {
  // With 3 rounds and numDraw 4 this gives 18 lines; a plain run then totals 18 + 4 * 3 = 30.
  const uint64_t lines = uint64_t(rounds) * (uint64_t(numDraw) + 2);
  if (lines >= limit) return limit;
  if (rounds == 0 || stuck()) return lines;
  // A draw costs the same whatever the round holds; only a unique round
  // draws more than it keeps: filling place k takes range / (range - k)
  // draws on average. A sorted round may walk its whole range once more.
  const double range = double(high) - low + 1;
  double draws = numDraw;
  if (unique) {
    draws = 0;
    // numDraw is at most range here, so range - k never reaches 0. With range 10 and numDraw 3, a
    // round costs 1 + 10/9 + 10/8, about 3.36 draws.
    for (int32_t k = 0; k < numDraw; ++k) draws += range / (range - k);
  }
  if (sorted) draws += range / 64;  // the walk reads 64 offsets a step
  const double total = lines + draws * rounds;
  return total >= double(limit) ? limit : uint64_t(total);
}

ExpectedRun expectRun(const DrawSettings& settings, bool help) {
  // With /u, low 10, high 1 and numDraw -20 give low 1, high 10 and numDraw 10: the absolute value
  // is taken first, then capped at the range size.
  ExpectedRun run;
  run.help = help;
  run.rounds = std::abs(int32_t{settings.rounds});
  run.numDraw = std::abs(int32_t{settings.numDraw});
  run.low = std::min(settings.low, settings.high);
  run.high = std::max(settings.low, settings.high);
  run.unique = settings.unique;
  run.sorted = settings.sorted;
  run.pause = settings.pause;
  run.seed = settings.seed;
  if (run.unique) run.numDraw = std::min(run.numDraw, run.high - run.low + 1);
  return run;
}

void checkRun(const ExpectedRun& expected, const RunOutcome& outcome) {
  // Whatever the command line reported must open standard error, before any line of the run
  // itself.
  require(outcome.err.substr(0, outcome.commandLine.size()) ==
              outcome.commandLine,
          "command line reports missing from standard error", outcome.err);
  if (expected.help) {
    static const std::string help = textOf(writeHelp);
    static const std::string notice = textOf(writeNotice);
    require(outcome.status == 0, "status after help");
    require(outcome.out == help + notice || outcome.out == notice + help,
            "help run writes more than help and notice", outcome.out);
    require(outcome.pauses == 0, "pause in a help run");
    return;
  }
  // A seed from the clocks is never a stuck one.
  if (expected.stuck()) {
    require(outcome.status == 1, "status of a refused run");
    require(outcome.out == textOf(writeNotice), "draws from a stuck seed");
    require(outcome.err.ends_with("unique numbers are impossible\n"),
            "stuck seed not reported", outcome.err);
    return;
  }
  require(outcome.status == 0, "status of a completed run",
          std::to_string(outcome.status));
  checkDraws(expected, withoutNotice(outcome.out));
  // Four rounds with /p give three pauses; a single round gives none.
  const long pauses =
      expected.pause && expected.rounds > 1 ? expected.rounds - 1 : 0;
  require(outcome.pauses == pauses, "pauses", std::to_string(outcome.pauses));
}

}  // namespace numora
