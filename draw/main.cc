/*
 * Runs the console program on the process's standard output and error, pausing on the terminal
 * keyboard.
 */
#include <unistd.h>

#include "draw/draw_run.h"
#include "platform/fd_sink.h"
#include "platform/terminal_keyboard.h"

int main(int argc, char** argv) {
  numora::FdSink out(STDOUT_FILENO);
  numora::FdSink err(STDERR_FILENO);
  numora::TerminalKeyboard keyboard;
  return numora::runDraw(argc, argv, {out, err, keyboard});
}
