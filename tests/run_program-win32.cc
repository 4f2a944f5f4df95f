#include "tests/run_program-win32.h"

#include <windows.h>

#include <stdexcept>
#include <thread>

#include "tests/run_program.h"

namespace numora {
namespace {

// Quotes one argument so that the C runtime's parser of the command line
// gives it back unchanged: inside quotes, backslashes are literal except
// before a quote, where they and the quote are escaped.
std::string quoted(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) {
    return arg;
  }
  std::string out = "\"";
  size_t backslashes = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out.push_back(c);
  }
  out.append(backslashes * 2, '\\');  // before the closing quote
  out.push_back('"');
  return out;
}

// A handle closed when it goes out of scope.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() { reset(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  HANDLE* out() {
    reset();
    return &h_;
  }
  void reset() {
    if (h_ != nullptr && h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    h_ = nullptr;
  }

 private:
  HANDLE h_ = nullptr;
};

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

// The tests' texts are UTF-8; Windows takes a command line beyond ASCII
// whole only as UTF-16 (the ANSI code page would lose characters).
std::wstring utf16(const std::string& text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS,
                                       text.data(),
                                       static_cast<int>(text.size()), nullptr,
                                       0);
  check(size > 0, "MultiByteToWideChar");
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                      static_cast<int>(text.size()), out.data(), size);
  return out;
}

// A pipe whose write end the child inherits; the read end stays here.
void makePipe(Handle& read, Handle& write) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  check(CreatePipe(read.out(), write.out(), &inherit, 0), "CreatePipe");
  check(SetHandleInformation(read.get(), HANDLE_FLAG_INHERIT, 0),
        "SetHandleInformation");
}

// Reads the pipe to its end, or closes it after `keep` bytes.
void drain(Handle* pipe, std::string* text, size_t keep) {
  char buffer[65536];
  DWORD got;
  while (text->size() < keep &&
         ReadFile(pipe->get(), buffer, sizeof buffer, &got, nullptr) &&
         got > 0) {
    text->append(buffer, got);
  }
  pipe->reset();
}

}  // namespace

bool ProgramResult::exited(int code) const {
  return !timedOut && waitStatus == code;
}

ProgramResult startProgram(const std::string& path,
                           const std::vector<std::string>& args,
                           const StartOptions& options, int timeoutMs) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  Handle input(CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           &inherit, OPEN_EXISTING, 0, nullptr));
  check(input.get() != INVALID_HANDLE_VALUE, "open NUL");
  Handle outRead, outWrite, errRead, errWrite;
  makePipe(outRead, outWrite);
  if (!options.errorsToOutput) makePipe(errRead, errWrite);
  Handle outFile;
  if (options.stdoutFile != nullptr) {
    const DWORD access = options.stdoutReadOnly ? GENERIC_READ : GENERIC_WRITE;
    *outFile.out() = CreateFileA(options.stdoutFile, access,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                 options.stdoutReadOnly ? OPEN_EXISTING
                                                        : CREATE_ALWAYS,
                                 0, nullptr);
    check(outFile.get() != INVALID_HANDLE_VALUE, "open stdout file");
  }

  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.get();
  startup.hStdOutput = outFile.get() != nullptr ? outFile.get() : outWrite.get();
  startup.hStdError = options.errorsToOutput ? outWrite.get() : errWrite.get();

  std::string commandLine = quoted(path);
  for (const std::string& a : args) commandLine += ' ' + quoted(a);
  PROCESS_INFORMATION process;
  // No console: a program that waits for a key must find none.
  const std::wstring widePath = utf16(path);
  std::wstring wideCommandLine = utf16(commandLine);
  check(CreateProcessW(widePath.c_str(), wideCommandLine.data(), nullptr,
                       nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr,
                       &startup, &process),
        "CreateProcess");
  Handle processHandle(process.hProcess);
  CloseHandle(process.hThread);
  // Only the child holds the write ends now, so reads end when it does.
  outWrite.reset();
  errWrite.reset();
  outFile.reset();

  ProgramResult result;
  std::thread outReader(drain, &outRead, &result.out, options.outputKept);
  std::thread errReader;
  if (!options.errorsToOutput) {
    errReader = std::thread(drain, &errRead, &result.err,
                            static_cast<size_t>(-1));
  }
  if (WaitForSingleObject(processHandle.get(), static_cast<DWORD>(timeoutMs)) !=
      WAIT_OBJECT_0) {
    result.timedOut = true;
    TerminateProcess(processHandle.get(), 1);
    WaitForSingleObject(processHandle.get(), INFINITE);
  }
  outReader.join();
  if (errReader.joinable()) errReader.join();
  DWORD code;
  check(GetExitCodeProcess(processHandle.get(), &code), "GetExitCodeProcess");
  result.waitStatus = static_cast<int>(code);
  return result;
}

ProgramResult runProgram(const std::string& path,
                         const std::vector<std::string>& args,
                         const char* stdoutFile, int timeoutMs) {
  StartOptions options;
  options.stdoutFile = stdoutFile;
  return startProgram(path, args, options, timeoutMs);
}

}  // namespace numora
