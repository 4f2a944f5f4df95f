// The program's entry on Windows: the standard streams in the C runtime's
// text mode, so that every line reaches a console, file or pipe ending in
// CR LF, and the console as the keyboard.
#include <fcntl.h>
#include <io.h>

#include "draw/draw_run.h"
#include "platform/console_keyboard.h"
#include "platform/fd_sink.h"

namespace {

// The C runtime's descriptors of the standard streams.
constexpr int kStdoutFd = 1;
constexpr int kStderrFd = 2;

}  // namespace

int main(int argc, char** argv) {
  // Text mode is the runtime's default unless a link option (MinGW's
  // binmode.o) changes it; set here so that the line ends never depend on
  // how the program was linked.
  _setmode(kStdoutFd, _O_TEXT);
  _setmode(kStderrFd, _O_TEXT);
  numora::FdSink out(kStdoutFd);
  numora::FdSink err(kStderrFd);
  const auto keyboard = numora::consoleKeyboard();
  return numora::runDraw(argc, argv, {out, err, *keyboard});
}
