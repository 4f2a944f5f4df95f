#ifndef NUMORA_DRAW_COMMAND_LINE_H_
#define NUMORA_DRAW_COMMAND_LINE_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "draw/draw_settings.h"

namespace numora {

// Something the command line asks to be shown as it is read.
struct CommandLineText {
  enum Kind {
    kHelp,                  // the help text, on standard output
    kNotice,                // the notice, on standard output
    kUnrecognizedOption,    // "-" with an unknown letter, on standard error
    kUnrecognizedSwitch,    // "/" with an unknown character
    kUnrecognizedArgument,  // anything else, the empty argument included
  };
  Kind kind;
  std::string_view argument;  // the whole argument; empty for the texts
};

// What a command line amounts to.
struct CommandLine {
  DrawSettings settings;
  // In the order the arguments asked for them; the help text and the
  // notice at most once each, where they were first asked for.
  std::vector<CommandLineText> shown;
  bool help = false;    // the help text is among them: nothing is drawn
  bool notice = false;  // the notice is among them: not written again
};

// The value of an option: leading white space, one optional sign, then
// decimal digits up to the first other character, accumulated modulo 2^32.
// Text without digits gives 0; nothing is ever an error.
int32_t convertOptionValue(const char* text);

// Reads argv[1] .. argv[argc-1] left to right. Options are "-" plus a letter
// with the value glued on; switches are "/" plus a character. Anything
// unrecognized is noted and skipped. The result refers to argv's strings,
// which must outlive it.
CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace numora

#endif  // NUMORA_DRAW_COMMAND_LINE_H_
