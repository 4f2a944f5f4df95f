/*
 * Runs the built numora-deviates program through runBuilt and checks three things: its text lines,
 * its raw binary stream, and its rejection of bad arguments. The raw test decodes the stream with
 * unpackOutputs and holds each 31-bit output against the deviate that the text form prints for the
 * same seed, multiplied by that algorithm's modulus.
 */
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/built_program.h"
#include "tests/run_program.h"

namespace numora {
namespace {

using Args = std::vector<std::string>;

ProgramResult runDeviates(const Args& args) {
  return runBuilt(NUMORA_DEVIATES_PATH, args);
}

TEST(Deviates, PrintsEachDeviateWithTheStateAfterIt) {
  const ProgramResult run = runDeviates({"combined", "1", "3"});
  EXPECT_TRUE(run.exited(0)) << run.waitStatus;
  EXPECT_EQ(readAsText(run.out),
            "0.28777215837530484 692944687\n"
            "0.7466418866368757 1328423725\n"
            "0.75632519986836333 1033780774\n");
  EXPECT_EQ(run.err, "");
}

TEST(Deviates, TakesTheWholeSignedRangeOfSeeds) {
  // -2^31 is congruent to -1, so it gives the sequence of seed 1.
  EXPECT_EQ(runDeviates({"shuffled", "-2147483648", "2"}).out,
            runDeviates({"shuffled", "1", "2"}).out);
  const ProgramResult top = runDeviates({"minimal", "2147483647", "2"});
  EXPECT_TRUE(top.exited(0)) << top.waitStatus;
  // 2147483647 equals the modulus listed for minimal below, so the seed leaves a state of 0, and
  // the expected text shows both deviate and state staying at 0.
  EXPECT_EQ(readAsText(top.out), "0 0\n0 0\n");
  // A COUNT of 0 writes nothing at all, yet still exits with 0.
  const ProgramResult none = runDeviates({"minimal", "5", "0"});
  EXPECT_TRUE(none.exited(0)) << none.waitStatus;
  EXPECT_EQ(none.out, "");
}

TEST(Deviates, RawModeLaysThe31BitOutputsEndToEndInLittleEndianWords) {
  // minimal after seed 1 yields 2147466840, 1865008398, 524833574: their 31
  // bits in a row, cut into 32-bit words, are ffff7cb1 bca71438 (the third
  // word needs a fourth output).
  const ProgramResult two = runDeviates({"--raw", "minimal", "1", "2"});
  EXPECT_TRUE(two.exited(0)) << two.waitStatus;
  EXPECT_EQ(two.out, std::string("\xb1\x7c\xff\xff\x38\x14\xa7\xbc", 8));
}

// The 31-bit outputs read back from a raw stream.
std::vector<uint32_t> unpackOutputs(const std::string& bytes) {
  std::vector<uint32_t> outputs;
  uint64_t pending = 0;
  int pendingBits = 0;
  // Trailing bytes too few to fill a 32-bit word are ignored.
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    uint32_t word = 0;
    for (int b = 3; b >= 0; --b) {
      word = (word << 8) | static_cast<unsigned char>(bytes[i + b]);
    }
    // Bits above pendingBits belong to outputs already taken; losing them off the top does no
    // harm, because each output is masked to 31 bits and pendingBits stays below 63.
    pending = (pending << 32) | word;
    pendingBits += 32;
    while (pendingBits >= 31) {
      pendingBits -= 31;
      // Outputs come off the highest pending bits first, so the earliest output in the stream is
      // read first.
      outputs.push_back(static_cast<uint32_t>(pending >> pendingBits) &
                        0x7FFFFFFFu);
    }
  }
  return outputs;
}

TEST(Deviates, RawOutputsAreTheIntegersBehindTheDeviates) {
  struct Case {
    const char* algorithm;
    double modulus;  // deviate * modulus is the output
  };
  // 64 outputs: the word boundaries pass every bit position twice.
  for (const Case& c : {Case{"shuffled", 2147483647.0},
                        Case{"minimal", 2147483647.0},
                        Case{"combined", 2147483563.0}}) {
    const ProgramResult raw =
        runDeviates({"--raw", c.algorithm, "12345", "62"});
    ASSERT_TRUE(raw.exited(0)) << c.algorithm;
    const std::vector<uint32_t> outputs = unpackOutputs(raw.out);
    // 62 words hold 62 * 32 = 1984 bits, which is exactly 64 outputs of 31 bits.
    ASSERT_EQ(outputs.size(), 64u) << c.algorithm;
    std::istringstream text(
        readAsText(runDeviates({c.algorithm, "12345", "64"}).out));
    for (uint32_t output : outputs) {
      double deviate;
      // The state is read only to step past it to the next deviate.
      long state;
      ASSERT_TRUE(text >> deviate >> state) << c.algorithm;
      // The deviate at the same position, multiplied by the modulus and rounded to the nearest
      // integer, must give back the raw output.
      EXPECT_EQ(output, std::lround(deviate * c.modulus)) << c.algorithm;
    }
  }
}

TEST(Deviates, RejectsBadArgumentsWithTheUsage) {
  const Args cases[] = {
      {},
      {"--raw"},
      {"--raw", "combined"},
      {"--raw", "combined", "1", "2", "3"},
      {"--raw", "combined", "1", "-1"},
      {"combined", "--raw", "1", "3"},
      {"combined", "1"},
      {"combined", "1", "3", "4"},
      {"fast", "1", "3"},
      {"Combined", "1", "3"},
      {"combined", "2147483648", "3"},
      {"combined", "-2147483649", "3"},
      {"combined", "1x", "3"},
      {"combined", "", "3"},
      {"combined", " 1", "3"},
      {"combined", "0x10", "3"},
      {"combined", "1", "-1"},
      {"combined", "1", "3.0"},
      {"combined", "1", ""},
  };
  for (const Args& args : cases) {
    std::string line;
    // Brackets make empty arguments and arguments with leading spaces visible in a failure
    // message.
    for (const std::string& a : args) line += '[' + a + "] ";
    const ProgramResult run = runDeviates(args);
    // Every case must exit with 2, print nothing on stdout, and print the same two usage lines on
    // stderr.
    EXPECT_TRUE(run.exited(2)) << line << "status " << run.waitStatus;
    EXPECT_EQ(run.out, "") << line;
    EXPECT_EQ(readAsText(run.err),
              "usage: numora-deviates shuffled|minimal|combined SEED COUNT\n"
              "       numora-deviates --raw shuffled|minimal|combined SEED "
              "[WORDS]\n")
        << line;
  }
}

}  // namespace
}  // namespace numora
