#ifndef NUMORA_TESTS_RUN_PROGRAM_H_
#define NUMORA_TESTS_RUN_PROGRAM_H_

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace numora {

struct ProgramResult {
  std::string out;
  std::string err;
  // How the program ended: as from waitpid on POSIX systems, the exit code
  // on Windows.
  int waitStatus = -1;
  bool timedOut = false;

  bool exited(int code) const;
};

// Runs path with args (argv[0] is path), stdin from the null device, and
// collects both output streams byte for byte. When stdoutFile is given,
// standard output goes to that file instead of a pipe. A program still
// running after timeoutMs is killed, so that no test can hang. On Windows
// the program starts with no console.
ProgramResult runProgram(const std::string& path,
                         const std::vector<std::string>& args,
                         const char* stdoutFile = nullptr,
                         int timeoutMs = 20000);

// Output as a program reading it in text mode gets it: each CR LF, which
// is how every line ends on Windows, read as LF. It copies whole stretches
// between line ends: the outputs reach tens of megabytes, and the tests are
// compiled without optimisation.
inline std::string readAsText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  size_t from = 0;
  for (size_t cr = bytes.find("\r\n"); cr != std::string_view::npos;
       cr = bytes.find("\r\n", from)) {
    text.append(bytes.substr(from, cr - from));
    from = cr + 1;  // the LF starts the next stretch
  }
  text.append(bytes.substr(from));
  return text;
}

#ifdef NUMORA_WEB_PATH
// The web build's one program, numora.js, which node runs.
inline const std::vector<std::string> kExecutables = {NUMORA_WEB_PATH};

inline std::string executableName(const testing::TestParamInfo<std::string>&) {
  return "node";
}
#else
// The two executables under test.
inline const std::vector<std::string> kExecutables = {NUMORA_DYNAMIC_PATH,
                                                      NUMORA_STATIC_PATH};

// The case name of one of kExecutables.
inline std::string nameOfExecutable(const std::string& path) {
  return path == kExecutables[0] ? "shared" : "static";
}

// The case names of a suite instantiated over kExecutables.
inline std::string executableName(
    const testing::TestParamInfo<std::string>& info) {
  return nameOfExecutable(info.param);
}
#endif

}  // namespace numora

#endif  // NUMORA_TESTS_RUN_PROGRAM_H_
