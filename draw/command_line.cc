#include "draw/command_line.h"

namespace numora {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// The counts and limits keep the low 16 bits, read as two's complement.
int16_t low16(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

// Returns false when the letter names no option.
bool readOption(char letter, const char* value, DrawSettings& settings) {
  switch (letter) {
    case 'r': settings.rounds = low16(convertOptionValue(value)); return true;
    case 'n': settings.numDraw = low16(convertOptionValue(value)); return true;
    case 'l': settings.low = low16(convertOptionValue(value)); return true;
    case 'h': settings.high = low16(convertOptionValue(value)); return true;
    case 's': settings.seed = convertOptionValue(value); return true;
    default: return false;
  }
}

// Returns false when the character names no switch.
bool readSwitch(char name, CommandLine& line) {
  // Each text is shown once, where it was first asked for.
  const auto show = [&line](CommandLineText::Kind kind, bool& shown) {
    if (!shown) line.shown.push_back({kind, {}});
    shown = true;
  };
  switch (name) {
    case '?':
    case 'h': show(CommandLineText::kHelp, line.help); return true;
    case 'c': show(CommandLineText::kNotice, line.notice); return true;
    case 'p': line.settings.pause = true; return true;
    case 's': line.settings.sorted = true; return true;
    case 'u': line.settings.unique = true; return true;
    default: return false;
  }
}

}  // namespace

int32_t convertOptionValue(const char* text) {
  while (isSpace(*text)) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  uint32_t value = 0;  // unsigned, so that wrapping is well defined
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10u + static_cast<uint32_t>(*text - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // The second character is only looked at when there is one, so that
    // "-" and "/" alone are reported rather than read past their end.
    if (arg[0] == '-') {
      if (arg[1] == '\0' || !readOption(arg[1], arg + 2, line.settings)) {
        line.shown.push_back({CommandLineText::kUnrecognizedOption, arg});
      }
    } else if (arg[0] == '/') {
      if (arg[1] == '\0' || !readSwitch(arg[1], line)) {
        line.shown.push_back({CommandLineText::kUnrecognizedSwitch, arg});
      }
    } else {
      line.shown.push_back({CommandLineText::kUnrecognizedArgument, arg});
    }
  }
  return line;
}

}  // namespace numora
