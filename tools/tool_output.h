#ifndef NUMORA_TOOLS_TOOL_OUTPUT_H_
#define NUMORA_TOOLS_TOOL_OUTPUT_H_

#include <cstdio>  // MinGW's format name below
#include <string_view>

#include "output/output_buffer.h"
#include "platform/fd_sink.h"

// Lets the compiler check a printf-style format against its arguments.
// MinGW's C++ runtime formats as C99 does, which its own name asks for.
#if defined(__MINGW32__)
#define NUMORA_PRINTF_LIKE(f, a) \
  __attribute__((format(__MINGW_PRINTF_FORMAT, f, a)))
#elif defined(__GNUC__)
#define NUMORA_PRINTF_LIKE(f, a) \
  __attribute__((format(printf, f, a)))
#else
#define NUMORA_PRINTF_LIKE(f, a)
#endif

namespace numora {

// Standard output of a developer tool, kept as the program keeps its own:
// the first write error is remembered and everything after it dropped, so
// the tool can stop its work at once; a reader that went away ends the tool
// quietly; and the close of standard output is checked, since some file
// systems report a lost write only then.
//
// Standard output must be written only through this object: it closes the
// descriptor, and the C runtime's stdout buffer would bypass the checks.
class ToolOutput {
 public:
  // toolName starts each error line, as "numora: " starts the program's.
  explicit ToolOutput(const char* toolName);
  ToolOutput(const ToolOutput&) = delete;
  ToolOutput& operator=(const ToolOutput&) = delete;

  // Writes the text printf would write for format and its arguments.
  void print(const char* format, ...) NUMORA_PRINTF_LIKE(2, 3);
  void write(std::string_view bytes) { buffer_.write(bytes); }
  // Sends what is buffered, so that a reader sees progress at once.
  void flush() { buffer_.flush(); }
  // Bytes go out as they are: on Windows no LF becomes CR LF. Call before
  // the first write.
  void useBinaryMode();

  // True once a write has failed: nothing more can reach the reader, and a
  // tool stops its work.
  bool failed() const { return buffer_.error() != 0; }

  // Closes standard output and returns the tool's exit status: `status`
  // when every byte was written, else 1, after the line
  // "TOOL: write error: REASON" on standard error unless the error is a
  // reader that went away.
  int finish(int status = 0);

 private:
  const char* name_;
  FdSink sink_;
  OutputBuffer buffer_;
};

}  // namespace numora

#endif  // NUMORA_TOOLS_TOOL_OUTPUT_H_
