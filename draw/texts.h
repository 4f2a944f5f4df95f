#ifndef NUMORA_DRAW_TEXTS_H_
#define NUMORA_DRAW_TEXTS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "draw/command_line.h"
#include "draw/warning.h"
#include "output/output_buffer.h"

namespace numora {

// Every fixed text the program writes, gathered here so that they can be
// read in one place.

// The help text and the notice, on standard output.
void writeHelp(OutputBuffer& out);
void writeNotice(OutputBuffer& out);

// What heads each round of a run of several rounds, before its number.
inline constexpr std::string_view kRoundHeader = "Drawing round number ";

// The line of standard error for each warning of a run's plan.
std::string_view warningText(Warning warning);

// The line of standard error for an argument the command line skipped;
// `text` is one of the unrecognized kinds.
std::string unrecognizedText(const CommandLineText& text);

// The lines that end a run with status 1.
std::string stuckUniqueText(int32_t seed);  // /u cannot be met
// Whole, with its newline, so that it goes out in one write that needs no
// memory.
inline constexpr std::string_view kOutOfMemoryLine = "numora: out of memory\n";

}  // namespace numora

#endif  // NUMORA_DRAW_TEXTS_H_
