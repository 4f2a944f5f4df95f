#ifndef NUMORA_TESTS_RUN_PROGRAM_H_
#define NUMORA_TESTS_RUN_PROGRAM_H_

#include <string>
#include <vector>

namespace numora {

struct ProgramResult {
  std::string out;
  std::string err;
  int waitStatus = -1;  // as from waitpid
  bool timedOut = false;

  bool exited(int code) const;
};

// Runs path with args (argv[0] is path), stdin from /dev/null, and collects
// both output streams. When stdoutFile is given, standard output goes to
// that file instead of a pipe. A program still running after timeoutMs is
// killed, so that no test can hang.
ProgramResult runProgram(const std::string& path,
                         const std::vector<std::string>& args,
                         const char* stdoutFile = nullptr,
                         int timeoutMs = 20000);

// The two executables under test.
inline const std::vector<std::string> kExecutables = {NUMORA_DYNAMIC_PATH,
                                                      NUMORA_STATIC_PATH};

}  // namespace numora

#endif  // NUMORA_TESTS_RUN_PROGRAM_H_
