#ifndef NUMORA_TESTS_RUN_PROGRAM_WIN32_H_
#define NUMORA_TESTS_RUN_PROGRAM_WIN32_H_

#include <cstddef>
#include <string>
#include <vector>

#include "tests/run_program.h"

namespace numora {

// How a Windows test starts a program, beyond what runProgram offers.
struct StartOptions {
  // Standard output to this existing file instead of a pipe.
  const char* stdoutFile = nullptr;
  // The file opened for reading only, so that every write to it fails.
  bool stdoutReadOnly = false;
  // Standard error into the same pipe as standard output, as both go to
  // one console; the text arrives in out.
  bool errorsToOutput = false;
  // The reader of standard output closes its end after this many bytes,
  // as `| head -c` would.
  size_t outputKept = static_cast<size_t>(-1);
};

ProgramResult startProgram(const std::string& path,
                           const std::vector<std::string>& args,
                           const StartOptions& options, int timeoutMs = 20000);

}  // namespace numora

#endif  // NUMORA_TESTS_RUN_PROGRAM_WIN32_H_
