// The program's entry on POSIX systems: the standard streams as file
// descriptors and the terminal as the keyboard.
#include <unistd.h>

#include "draw/draw_run.h"
#include "platform/console_keyboard.h"
#include "platform/fd_sink.h"

int main(int argc, char** argv) {
  numora::FdSink out(STDOUT_FILENO);
  numora::FdSink err(STDERR_FILENO);
  const auto keyboard = numora::consoleKeyboard();
  return numora::runDraw(argc, argv, {out, err, *keyboard});
}
