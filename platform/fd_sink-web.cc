#include <emscripten.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

#include "platform/fd_sink.h"

namespace numora {
namespace {

struct NodeError {
  std::string_view code;
  int value;
};

// Every C error that node names, which are the names of libuv's errors,
// and EDQUOT, which node 20 still reports as "UNKNOWN". The values are
// those of Emscripten's C library, which numbers the errors its own way:
// node's error.errno, the host system's number, would be another error
// here.
constexpr NodeError kNodeErrors[] = {
    {"E2BIG", E2BIG},
    {"EACCES", EACCES},
    {"EADDRINUSE", EADDRINUSE},
    {"EADDRNOTAVAIL", EADDRNOTAVAIL},
    {"EAFNOSUPPORT", EAFNOSUPPORT},
    {"EAGAIN", EAGAIN},
    {"EALREADY", EALREADY},
    {"EBADF", EBADF},
    {"EBUSY", EBUSY},
    {"ECANCELED", ECANCELED},
    {"ECONNABORTED", ECONNABORTED},
    {"ECONNREFUSED", ECONNREFUSED},
    {"ECONNRESET", ECONNRESET},
    {"EDESTADDRREQ", EDESTADDRREQ},
    {"EDQUOT", EDQUOT},
    {"EEXIST", EEXIST},
    {"EFAULT", EFAULT},
    {"EFBIG", EFBIG},
    {"EHOSTDOWN", EHOSTDOWN},
    {"EHOSTUNREACH", EHOSTUNREACH},
    {"EILSEQ", EILSEQ},
    {"EINTR", EINTR},
    {"EINVAL", EINVAL},
    {"EIO", EIO},
    {"EISCONN", EISCONN},
    {"EISDIR", EISDIR},
    {"ELOOP", ELOOP},
    {"EMFILE", EMFILE},
    {"EMLINK", EMLINK},
    {"EMSGSIZE", EMSGSIZE},
    {"ENAMETOOLONG", ENAMETOOLONG},
    {"ENETDOWN", ENETDOWN},
    {"ENETUNREACH", ENETUNREACH},
    {"ENFILE", ENFILE},
    {"ENOBUFS", ENOBUFS},
    {"ENODATA", ENODATA},
    {"ENODEV", ENODEV},
    {"ENOENT", ENOENT},
    {"ENOMEM", ENOMEM},
    {"ENONET", ENONET},
    {"ENOPROTOOPT", ENOPROTOOPT},
    {"ENOSPC", ENOSPC},
    {"ENOSYS", ENOSYS},
    {"ENOTCONN", ENOTCONN},
    {"ENOTDIR", ENOTDIR},
    {"ENOTEMPTY", ENOTEMPTY},
    {"ENOTSOCK", ENOTSOCK},
    {"ENOTSUP", ENOTSUP},
    {"ENOTTY", ENOTTY},
    {"ENXIO", ENXIO},
    {"EOVERFLOW", EOVERFLOW},
    {"EPERM", EPERM},
    {"EPIPE", EPIPE},
    {"EPROTO", EPROTO},
    {"EPROTONOSUPPORT", EPROTONOSUPPORT},
    {"EPROTOTYPE", EPROTOTYPE},
    {"ERANGE", ERANGE},
    {"EREMOTEIO", EREMOTEIO},
    {"EROFS", EROFS},
    {"ESHUTDOWN", ESHUTDOWN},
    {"ESOCKTNOSUPPORT", ESOCKTNOSUPPORT},
    {"ESPIPE", ESPIPE},
    {"ESRCH", ESRCH},
    {"ETIMEDOUT", ETIMEDOUT},
    {"ETXTBSY", ETXTBSY},
    {"EUNATCH", EUNATCH},
    {"EXDEV", EXDEV},
};

// The C library's errno value for the error node names `code` (a system
// error's error.code, such as "EBADF"), so that the core reports it with
// strerror as the console program does; EIO for a name of no C error, such
// as libuv's own "EOF" or "UNKNOWN", or node's "ERR_..." codes.
int errnoFromNodeCode(std::string_view code) {
  for (const NodeError& error : kNodeErrors) {
    if (error.code == code) return error.value;
  }
  return EIO;
}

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
