/*
 * Tests the option-value conversion and the command-line parser. The conversion cases pin down
 * white space, a single sign touching the digits, and wrap-around modulo 2^32. The parser cases go
 * through parse, which puts a program name in front, and check the defaults, the 16-bit truncation
 * of counts and limits, last-wins, switches, and the order and once-only showing of texts through
 * the compact string built by shownOf.
 */
#include "draw/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>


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

// Parses a command line given without the program's name.
CommandLine parse(std::vector<const char*> args) {
  // parseCommandLine starts at argv[1], so argv[0] has to be there.
  args.insert(args.begin(), "numora");
  return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(ParseCommandLine, NoArgumentsKeepTheDefaults) {
  const CommandLine p = parse({});
  EXPECT_EQ(p.settings.rounds, 1);
  EXPECT_EQ(p.settings.numDraw, 7);
  EXPECT_EQ(p.settings.low, 1);
  EXPECT_EQ(p.settings.high, 34);
  EXPECT_FALSE(p.settings.seed.has_value());
  EXPECT_FALSE(p.settings.sorted || p.settings.pause || p.settings.unique);
  EXPECT_TRUE(p.shown.empty());
}

TEST(ParseCommandLine, OptionsKeepTheLow16BitsAndTheSeedAll32) {
  // "-r" has no digits and gives 0; 70000 - 65536 = 4464; 65535 is 0xFFFF, read as -1; the seed is
  // not truncated to 16 bits.
  const CommandLine p = parse({"-r", "-n70000", "-l-5", "-h65535", "-s99999999999999999999"});
  EXPECT_EQ(p.settings.rounds, 0);
  EXPECT_EQ(p.settings.numDraw, 4464);
  EXPECT_EQ(p.settings.low, -5);
  EXPECT_EQ(p.settings.high, -1);
  EXPECT_EQ(p.settings.seed, 1661992959);

  // 40000 lies above 32767, so it becomes 40000 - 65536 = -25536.
  EXPECT_EQ(parse({"-n40000"}).settings.numDraw, -25536);
  EXPECT_EQ(parse({"-s0"}).settings.seed, 0);
}

TEST(ParseCommandLine, TheLastValueOfAnOptionWins) {
  const CommandLine p = parse({"-r5", "-n3", "-r2"});
  EXPECT_EQ(p.settings.rounds, 2);
  EXPECT_EQ(p.settings.numDraw, 3);
}

TEST(ParseCommandLine, SwitchesTurnFlagsOnAndReadOnlyTheirSecondCharacter) {
  const CommandLine p = parse({"/sorted", "/p", "/u"});
  EXPECT_TRUE(p.settings.sorted);
  EXPECT_TRUE(p.settings.pause);
  EXPECT_TRUE(p.settings.unique);
  EXPECT_TRUE(p.shown.empty());
}

// What is shown, as kind letters and arguments, in order.
std::string shownOf(const CommandLine& line) {
  std::string shown;
  for (const CommandLineText& t : line.shown) {
    // The letters follow the order of CommandLineText::Kind, so a new kind needs a letter here.
    shown += "HNOSA"[t.kind];
    shown.append(t.argument).push_back('|');
  }
  return shown;
}

TEST(ParseCommandLine, NotesEachUnrecognizedArgumentWholeAndGoesOn) {
  // "-?" is an unknown option, since '?' is only a switch; "" and "5" are arguments; "-" and "/"
  // alone are reported whole.
  const CommandLine p = parse({"-R5", "/S", "", "5", "-", "/", "-?", "-n3"});
  EXPECT_EQ(shownOf(p), "O-R5|S/S|A|A5|O-|S/|O-?|");
  EXPECT_EQ(p.settings.numDraw, 3);
  EXPECT_FALSE(p.help);
}

TEST(ParseCommandLine, HelpAndNoticeAreShownOnceWhereFirstAskedFor) {
  // "/help" is read by its 'h' alone, so it asks for help again and adds nothing.
  const CommandLine p = parse({"-x", "/h", "/c", "/?", "-r-5", "/c", "/help"});
  EXPECT_EQ(shownOf(p), "O-x|H|N|");
  EXPECT_TRUE(p.help);
  EXPECT_TRUE(p.notice);
  EXPECT_EQ(p.settings.rounds, -5);  // read after help, stored, not repaired
}

}  // namespace
}  // namespace numora
