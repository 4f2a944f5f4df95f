#include "tools/tool_output.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace numora {
namespace {

// The C runtime's descriptors of standard output and error, on every
// system.
constexpr int kStdoutFd = 1;
constexpr int kStderrFd = 2;
// Room for the tools' usual line; longer ones take a string of their size.
constexpr size_t kLineRoom = 256;

}  // namespace

ToolOutput::ToolOutput(const char* toolName)
    : name_(toolName), sink_(kStdoutFd), buffer_(sink_) {}

void ToolOutput::print(const char* format, ...) {
  char line[kLineRoom];
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  if (length < 0) return;  // an impossible format: nothing to write
  if (static_cast<size_t>(length) < sizeof line) {
    buffer_.write(std::string_view(line, static_cast<size_t>(length)));
    return;
  }
  std::string longLine(static_cast<size_t>(length) + 1, '\0');
  va_start(arguments, format);
  std::vsnprintf(longLine.data(), longLine.size(), format, arguments);
  va_end(arguments);
  longLine.pop_back();  // the terminating NUL
  buffer_.write(longLine);
}

void ToolOutput::useBinaryMode() {
#ifdef _WIN32
  _setmode(kStdoutFd, _O_BINARY);
#endif
}

int ToolOutput::finish(int status) {
  FdSink err(kStderrFd);
  return closeOutput(buffer_, name_, err) ? status : 1;
}

}  // namespace numora
