#include <emscripten.h>

#include <cerrno>

#include "platform/fd_sink.h"

namespace numora {
namespace {

// What a write through node may end in.
enum WriteResult {
  kWritten = 0,
  kBrokenPipe = 1,  // the reader went away
  kNoSpace = 2,     // the disk is full
  kFailed = 3,      // any other failure
};

// Writes size bytes at data to the process's descriptor fd with node's
// fs.writeSync, straight from the module's memory. Emscripten's own standard
// streams would go through console.log line by line, which changes bytes that
// are not UTF-8 and is slow. A pipe that node set to non-blocking mode
// reports EAGAIN when full: the write then sleeps a millisecond and retries,
// as the POSIX sink waits in poll().
EM_JS(int, writeWithNode, (int fd, const char* data, size_t size), {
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
      if (error.code === 'EPIPE') return 1;
      if (error.code === 'ENOSPC') return 2;
      return 3;
    }
  }
  return 0;
});

}  // namespace

int FdSink::write(const char* data, size_t size) {
  switch (writeWithNode(fd_, data, size)) {
    case kWritten:
      return 0;
    case kBrokenPipe:
      return EPIPE;
    case kNoSpace:
      return ENOSPC;
    default:
      return EIO;
  }
}

// Nothing is left to empty: every write went to the system at once. The
// descriptor stays open for node, which owns it.
int FdSink::close() { return 0; }

}  // namespace numora
