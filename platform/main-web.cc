// The program's entry under node (numora.js): the standard streams through
// node's file system calls; no console keyboard, so the pause does not wait.
#include "draw/draw_run.h"
#include "platform/console_keyboard.h"
#include "platform/fd_sink.h"

int main(int argc, char** argv) {
  numora::FdSink out(1);
  numora::FdSink err(2);
  const auto keyboard = numora::consoleKeyboard();
  return numora::runDraw(argc, argv, {out, err, *keyboard});
}
