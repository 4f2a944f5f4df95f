#ifndef NUMORA_PLATFORM_NODE_ERRORS_WEB_H_
#define NUMORA_PLATFORM_NODE_ERRORS_WEB_H_

#include <string_view>

namespace numora {

// The C library's errno value for the error node names `code` (a system
// error's error.code, such as "EBADF"), so that the core reports it with
// strerror as the console program does; EIO for a name of no C error, such
// as libuv's own "EOF" or "UNKNOWN", or node's "ERR_..." codes.
int errnoFromNodeCode(std::string_view code);

}  // namespace numora

#endif  // NUMORA_PLATFORM_NODE_ERRORS_WEB_H_
