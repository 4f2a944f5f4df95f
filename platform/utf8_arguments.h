#ifndef NUMORA_PLATFORM_UTF8_ARGUMENTS_H_
#define NUMORA_PLATFORM_UTF8_ARGUMENTS_H_

#include <string>
#include <vector>

namespace numora {

// The program's arguments after its name, in UTF-8, so that a text gives
// the same bytes on every system. On POSIX systems and under node they are
// argv as given (UTF-8 in a UTF-8 locale). On Windows argv holds them in
// the ANSI code page, which loses what it cannot show, so they come from
// the UTF-16 command line instead.
std::vector<std::string> utf8Arguments(int argc, char** argv);

}  // namespace numora

#endif  // NUMORA_PLATFORM_UTF8_ARGUMENTS_H_
