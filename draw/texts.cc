/*
 * Gathers the fixed texts the program shows. The help and the notice are arrays of lines written
 * through writeText, which flushes after each blank line and after the last line. The warning,
 * unrecognized-argument and stuck-seed texts come back as strings with no newline of their own,
 * for the caller to end.
 */
#include "draw/texts.h"

#include <string_view>

#ifndef NUMORA_VERSION
#error "NUMORA_VERSION must be set by the build"
#endif

namespace numora {
namespace {

// Option descriptions start in column 15, switch descriptions in column 7.
constexpr std::string_view kHelpLines[] = {
    "",
    "Numora has a number of different options and switches",
    "If specified several times the last value is used",
    "Options available:",
    "  -r<rounds>  Rounds of draws to make",
    "  -n<numDraw> Numbers in one draw",
    "  -l<low>     Low limit",
    "  -h<high>    High limit",
    "  -s<seed>    Seed for random sequence",
    "Switches available:",
    "  /s  Sorted order output",
    "  /p  Pause between rounds",
    "  /u  Unique numbers only",
    "  /c  Copyright notice display",
    "  /h  Help display",
    "  /?  Help display",
};

constexpr std::string_view kNoticeLines[] = {
    "",
    "Numora " NUMORA_VERSION
    " - free to use, copy and share, with no warranty of any kind.",
    "Copyright (c) 2026 the Numora developers",
};

// Blank lines and the last line of a text are flushed, so that each text
// shows at once even when the run goes on for long.
template <size_t N>
void writeText(OutputBuffer& out, const std::string_view (&lines)[N]) {
  for (size_t i = 0; i < N; ++i) {
    out.write(lines[i]);
    if (lines[i].empty() || i + 1 == N) {
      out.endLine();
    } else {
      out.newline();
    }
  }
}

}  // namespace

void writeHelp(OutputBuffer& out) { writeText(out, kHelpLines); }
void writeNotice(OutputBuffer& out) { writeText(out, kNoticeLines); }

std::string_view warningText(Warning warning) {
  switch (warning) {
    case Warning::kRoundsNegative:
      return "Number of rounds to draw was negative. Changed to absolute "
             "value.";
    case Warning::kNumDrawNegative:
      return "Number of draws was negative. Changed to absolute value.";
    case Warning::kLimitsSwapped:
      return "Low limit higher than high limit. Values swapped.";
    case Warning::kUniqueBeyondRange:
      return "Number of unique draws was larger than the range. Changed to "
             "range size.";
    case Warning::kStuckSeed:
      return "Seed is a multiple of 2147483647. Every number drawn is the "
             "low limit.";
  }
  // Reached only for a value that none of the five cases names; the caller then gets an empty
  // text.
  return {};
}

std::string unrecognizedText(const CommandLineText& text) {
  // Any kind other than the two unrecognized ones reads as an argument. An option "-x" of kind
  // kUnrecognizedOption gives "Unrecognized option -x ignored", with no newline.
  std::string_view what = "argument ";
  if (text.kind == CommandLineText::kUnrecognizedOption) what = "option ";
  if (text.kind == CommandLineText::kUnrecognizedSwitch) what = "switch ";
  std::string line = "Unrecognized ";
  line.append(what).append(text.argument).append(" ignored");
  return line;
}

// std::to_string keeps a negative seed's '-', so the line shows the seed's sign and digits
// exactly.
std::string stuckUniqueText(int32_t seed) {
  return "numora: seed " + std::to_string(seed) +
         " draws only one number; unique numbers are impossible";
}

}  // namespace numora
