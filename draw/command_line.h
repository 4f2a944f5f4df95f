#ifndef NUMORA_DRAW_COMMAND_LINE_H_
#define NUMORA_DRAW_COMMAND_LINE_H_

#include <cstdint>

#include "draw/diagnostics.h"
#include "draw/draw_settings.h"
#include "draw/texts.h"

namespace numora {

// The value of an option: leading white space, one optional sign, then
// decimal digits up to the first other character, accumulated modulo 2^32.
// Text without digits gives 0; nothing is ever an error.
int32_t convertOptionValue(const char* text);

// Reads argv[1] .. argv[argc-1] left to right into settings. Options are
// "-" plus a letter with the value glued on; switches are "/" plus a
// character. Help and notice switches write their texts at once, through
// texts. Anything unrecognized is reported on diagnostics and skipped.
void readCommandLine(int argc, const char* const* argv, DrawSettings& settings,
                     TextRequests& texts, Diagnostics& diagnostics);

}  // namespace numora

#endif  // NUMORA_DRAW_COMMAND_LINE_H_
