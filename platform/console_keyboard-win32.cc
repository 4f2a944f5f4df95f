#include <windows.h>

#include <memory>
#include <optional>

#include "platform/console_keyboard.h"
#include "platform/key_press.h"

namespace numora {
namespace {

// The exit status of a console program ended by Ctrl+C or Ctrl+Break.
constexpr UINT kControlCExit = 0xC000013A;  // STATUS_CONTROL_C_EXIT

KeyEvent keyEventOf(const INPUT_RECORD& record) {
  if (record.EventType != KEY_EVENT) return {};
  const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
  return {key.bKeyDown != FALSE, key.wVirtualKeyCode,
          static_cast<char16_t>(key.uChar.UnicodeChar)};
}

// The input of the process's console, opened by name: standard input may
// be a file, a pipe or NUL, and the key still comes from the console. The
// console's mode stays as it is. Reading input events never echoes them,
// and with the usual mode Ctrl+C and Ctrl+Break end the program through
// the system, with STATUS_CONTROL_C_EXIT, during the pause as anywhere.
class ConsoleInput : public KeyEvents {
 public:
  ConsoleInput()
      : handle_(CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr)) {}
  ~ConsoleInput() override {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  ConsoleInput(const ConsoleInput&) = delete;
  ConsoleInput& operator=(const ConsoleInput&) = delete;

  // Whether the process has a console to read keys from. A program
  // started without one (detached, or by a program with no console) gets
  // no handle, or one that is not a console.
  bool isConsole() const {
    DWORD mode;
    return handle_ != INVALID_HANDLE_VALUE &&
           GetConsoleMode(handle_, &mode) != 0;
  }

  std::optional<KeyEvent> next() override {
    INPUT_RECORD record;
    DWORD count = 0;
    // Blocks without using the processor until an event comes. A read
    // that returns no event is taken as a failure, so that it never
    // becomes a busy loop.
    if (!ReadConsoleInputW(handle_, &record, 1, &count) || count == 0) {
      return std::nullopt;
    }
    return keyEventOf(record);
  }

  std::optional<KeyEvent> peek() override {
    INPUT_RECORD record;
    DWORD count = 0;
    if (!PeekConsoleInputW(handle_, &record, 1, &count) || count == 0) {
      return std::nullopt;
    }
    return keyEventOf(record);
  }

 private:
  HANDLE handle_;
};

// The console as a one-key keyboard.
class ConsoleKeyboard : public Keyboard {
 public:
  void waitForKey() override {
    ConsoleInput input;
    if (!input.isConsole()) return;
    if (takeKeyPress(input) == KeyPress::kInterrupt) {
      // A console whose mode hands Ctrl+C over as a key (a program before
      // this one turned processed input off): end the program as the
      // system would. Everything the run wrote is out already: it flushed
      // before the pause, and a program interrupted there writes nothing
      // more.
      ExitProcess(kControlCExit);
    }
  }
};

}  // namespace

std::unique_ptr<Keyboard> consoleKeyboard() {
  return std::make_unique<ConsoleKeyboard>();
}

}  // namespace numora
