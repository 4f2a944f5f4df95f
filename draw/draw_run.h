#ifndef NUMORA_DRAW_DRAW_RUN_H_
#define NUMORA_DRAW_DRAW_RUN_H_

#include "draw/byte_sink.h"
#include "draw/keyboard.h"

namespace numora {

// What a run talks to: the program passes its standard streams and the
// terminal, tests pass strings and a scripted keyboard.
struct Console {
  ByteSink& out;       // the draws, the help text and the notice
  ByteSink& err;       // warnings and errors, one line each
  Keyboard& keyboard;  // the pause between rounds
};

// The whole program: reads the arguments (argv[0] is not looked at), draws
// the rounds and writes the notice. Returns the exit status: 0 when all
// output was written, 1 when a write failed, memory ran out or the run could
// not be made. Closes console.out at the end; console.err stays open.
int runDraw(int argc, const char* const* argv, const Console& console);

}  // namespace numora

#endif  // NUMORA_DRAW_DRAW_RUN_H_
