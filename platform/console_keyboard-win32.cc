#include <windows.h>

#include <conio.h>

#include <memory>

#include "platform/console_keyboard.h"
#include "platform/key_press.h"

namespace numora {
namespace {

// The exit status of a console program ended by Ctrl+C or Ctrl+Break.
constexpr UINT kControlCExit = 0xC000013A;  // STATUS_CONTROL_C_EXIT

// The runtime's console keyboard. _getch reads the console itself (CONIN$),
// whatever standard input is, without echo and blocking until a key comes;
// it hands an extended key over as two bytes, and _kbhit reports the
// second one as waiting.
class GetchBytes : public KeyBytes {
 public:
  int next() override {
    const int c = _getch();
    return c == EOF ? -1 : c;
  }
  bool ready() override { return _kbhit() != 0; }
};

// Whether this process has a console to read a key from. A program started
// without one (detached, or from a program with no console) must not wait.
bool haveConsole() {
  const HANDLE in =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                  0, nullptr);
  if (in == INVALID_HANDLE_VALUE) return false;
  DWORD mode;
  const bool console = GetConsoleMode(in, &mode) != 0;
  CloseHandle(in);
  return console;
}

// The console as a one-key keyboard. While _getch waits, the console is in
// raw mode: Ctrl+Break still ends the program through the system, but
// Ctrl+C arrives as a byte, and ends the program here as the system would.
class ConsoleKeyboard : public Keyboard {
 public:
  void waitForKey() override {
    if (!haveConsole()) return;
    GetchBytes bytes;
    if (takeKeyPress(bytes) == KeyPress::kInterrupt) {
      // Everything the run wrote is out already: it flushed before the
      // pause, and a program interrupted there writes nothing more.
      ExitProcess(kControlCExit);
    }
  }
};

}  // namespace

std::unique_ptr<Keyboard> consoleKeyboard() {
  return std::make_unique<ConsoleKeyboard>();
}

}  // namespace numora
