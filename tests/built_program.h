#ifndef NUMORA_TESTS_BUILT_PROGRAM_H_
#define NUMORA_TESTS_BUILT_PROGRAM_H_

#include <string>
#include <vector>

#include "tests/run_program.h"

namespace numora {

// The emulator that runs this build's programs here, with its options: on a
// cross build for another Linux machine, qemu-user, since the kernel cannot
// start them itself; empty where they run as they are.
inline const std::vector<std::string> kEmulator = {NUMORA_EMULATOR};

inline bool underEmulator() { return !kEmulator.empty(); }

// The words that start a program built here: the emulator's, if any, then
// the program's path.
inline std::vector<std::string> programWords(const std::string& path) {
  std::vector<std::string> words = kEmulator;
  words.push_back(path);
  return words;
}

// The same words, each in single quotes, for /bin/sh -c. Precondition: no
// word holds a single quote.
inline std::string shellWords(const std::string& path) {
  std::string line;
  for (const std::string& word : programWords(path)) {
    if (!line.empty()) line += ' ';
    line += '\'' + word + '\'';
  }
  return line;
}

// runProgram for a program built here.
inline ProgramResult runBuilt(const std::string& path,
                              const std::vector<std::string>& args,
                              const char* stdoutFile = nullptr,
                              int timeoutMs = 20000) {
  std::vector<std::string> words = programWords(path);
  words.insert(words.end(), args.begin(), args.end());
  const std::string first = words.front();
  words.erase(words.begin());
  return runProgram(first, words, stdoutFile, timeoutMs);
}

}  // namespace numora

#endif  // NUMORA_TESTS_BUILT_PROGRAM_H_
