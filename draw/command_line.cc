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
bool readSwitch(char name, DrawSettings& settings, TextRequests& texts) {
  switch (name) {
    case '?':
    case 'h': texts.requestHelp(); return true;
    case 'c': texts.requestNotice(); return true;
    case 'p': settings.pause = true; return true;
    case 's': settings.sorted = true; return true;
    case 'u': settings.unique = true; return true;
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

void readCommandLine(int argc, const char* const* argv, DrawSettings& settings,
                     TextRequests& texts, Diagnostics& diagnostics) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // The second character is only looked at when there is one, so that
    // "-" and "/" alone are reported rather than read past their end.
    if (arg[0] == '-') {
      if (arg[1] == '\0' || !readOption(arg[1], arg + 2, settings)) {
        diagnostics.line("Unrecognized option ", arg, " ignored");
      }
    } else if (arg[0] == '/') {
      if (arg[1] == '\0' || !readSwitch(arg[1], settings, texts)) {
        diagnostics.line("Unrecognized switch ", arg, " ignored");
      }
    } else {
      diagnostics.line("Unrecognized argument ", arg, " ignored");
    }
  }
}

}  // namespace numora
