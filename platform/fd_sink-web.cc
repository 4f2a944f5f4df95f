#include <emscripten.h>

#include "platform/fd_sink.h"
#include "platform/node_errors-web.h"

namespace numora {
namespace {

// Room for the name of node's error, "ESOCKTNOSUPPORT" at the longest; a
// longer name (none is a C error) arrives cut short and maps to EIO.
constexpr size_t kCodeSize = 32;

// Writes size bytes at data to the process's descriptor fd with node's
// fs.writeSync, straight from the module's memory. Emscripten's own standard
// streams would go through console.log line by line, which changes bytes that
// are not UTF-8 and is slow. A pipe that node set to non-blocking mode
// reports EAGAIN when full: the write then sleeps a millisecond and retries,
// as the POSIX sink waits in poll(). Returns 0, or 1 after a failure, whose
// name (node's error.code) goes to code.
EM_JS(int, writeWithNode, (int fd, const char* data, size_t size, char* code,
                           size_t codeSize), {
  const fs = require('fs');
  let done = 0;
  while (done < size) {
    try {
      done += fs.writeSync(fd, HEAPU8, data + done, size - done);
    } catch (error) {
      if (error.code === 'EAGAIN') {
        Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 1);
        continue;
      }
      stringToUTF8(String(error.code), code, codeSize);
      return 1;
    }
  }
  return 0;
});

}  // namespace

int FdSink::write(const char* data, size_t size) {
  char code[kCodeSize];
  if (writeWithNode(fd_, data, size, code, sizeof code) == 0) return 0;
  return errnoFromNodeCode(code);
}

// Nothing is left to empty: every write went to the system at once. The
// descriptor stays open for node, which owns it.
int FdSink::close() { return 0; }

}  // namespace numora
