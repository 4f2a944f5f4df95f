#include "draw/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/string_sink.h"

namespace numora {
namespace {

TEST(ConvertOptionValue, FollowsTheConversionRuleWithWrapAround) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"", 0},
      {"x", 0},
      {"5x", 5},
      {"-7", -7},
      {"+12", 12},
      {" \t\n\v\f\r42", 42},
      {"- 4", 0},    // the sign must touch the digits
      {"+-4", 0},    // one sign only
      {"0042", 42},
      {"2147483647", 2147483647},
      {"2147483648", INT32_MIN},
      {"-2147483648", INT32_MIN},
      {"4294967297", 1},
      {"-4294967297", -1},
      {"99999999999999999999", 1661992959},  // 10^20 - 1 mod 2^32
      {"70000", 70000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convertOptionValue(c.text), c.value) << '"' << c.text << '"';
  }
}

// Reads a command line into fresh settings and keeps what was reported.
struct Parsed {
  explicit Parsed(std::vector<const char*> args) {
    args.insert(args.begin(), "numora");
    OutputBuffer buffer(out);
    Diagnostics diagnostics(buffer, err);
    TextRequests texts(buffer);
    readCommandLine(static_cast<int>(args.size()), args.data(), settings,
                    texts, diagnostics);
    helpWritten = texts.helpWritten();
    buffer.flush();
  }
  DrawSettings settings;
  StringSink out, err;
  bool helpWritten = false;
};

TEST(ReadCommandLine, NoArgumentsKeepTheDefaults) {
  Parsed p({});
  EXPECT_EQ(p.settings.rounds, 1);
  EXPECT_EQ(p.settings.numDraw, 7);
  EXPECT_EQ(p.settings.low, 1);
  EXPECT_EQ(p.settings.high, 34);
  EXPECT_FALSE(p.settings.seed.has_value());
  EXPECT_FALSE(p.settings.sorted || p.settings.pause || p.settings.unique);
  EXPECT_EQ(p.out.text + p.err.text, "");
}

TEST(ReadCommandLine, OptionsKeepTheLow16BitsAndTheSeedAll32) {
  Parsed p({"-r", "-n70000", "-l-5", "-h65535", "-s99999999999999999999"});
  EXPECT_EQ(p.settings.rounds, 0);
  EXPECT_EQ(p.settings.numDraw, 4464);
  EXPECT_EQ(p.settings.low, -5);
  EXPECT_EQ(p.settings.high, -1);
  EXPECT_EQ(p.settings.seed, 1661992959);

  EXPECT_EQ(Parsed({"-n40000"}).settings.numDraw, -25536);
  EXPECT_EQ(Parsed({"-s0"}).settings.seed, 0);
}

TEST(ReadCommandLine, TheLastValueOfAnOptionWins) {
  Parsed p({"-r5", "-n3", "-r2"});
  EXPECT_EQ(p.settings.rounds, 2);
  EXPECT_EQ(p.settings.numDraw, 3);
}

TEST(ReadCommandLine, SwitchesTurnFlagsOnAndReadOnlyTheirSecondCharacter) {
  Parsed p({"/sorted", "/p", "/u"});
  EXPECT_TRUE(p.settings.sorted);
  EXPECT_TRUE(p.settings.pause);
  EXPECT_TRUE(p.settings.unique);
  EXPECT_EQ(p.err.text, "");
}

TEST(ReadCommandLine, ReportsEachUnrecognizedArgumentWholeAndGoesOn) {
  Parsed p({"-R5", "/S", "", "5", "-", "/", "-?", "-n3"});
  EXPECT_EQ(p.err.text,
            "Unrecognized option -R5 ignored\n"
            "Unrecognized switch /S ignored\n"
            "Unrecognized argument  ignored\n"
            "Unrecognized argument 5 ignored\n"
            "Unrecognized option - ignored\n"
            "Unrecognized switch / ignored\n"
            "Unrecognized option -? ignored\n");
  EXPECT_EQ(p.settings.numDraw, 3);
  EXPECT_FALSE(p.helpWritten);
}

TEST(ReadCommandLine, HelpIsWrittenOnceAndArgumentsAfterItAreStillRead) {
  Parsed p({"/h", "/?", "-r-5", "-x"});
  EXPECT_TRUE(p.helpWritten);
  EXPECT_EQ(p.settings.rounds, -5);  // stored, not repaired
  EXPECT_EQ(p.err.text, "Unrecognized option -x ignored\n");
  // Written once: the help text's first heading occurs once.
  const std::string heading = "Options available:";
  const size_t first = p.out.text.find(heading);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(p.out.text.find(heading, first + 1), std::string::npos);
}

}  // namespace
}  // namespace numora
