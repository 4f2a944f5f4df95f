// runProgram for the web build's tests, which run under node: the program
// is started with node's child_process, which waits for it and kills it
// when its time is up.
#include <emscripten.h>

#include <cstdio>

#include <string>
#include <vector>

#include "tests/run_program.h"

namespace numora {
namespace {

// Runs the program given as a JSON array of words, standard output to
// stdoutFile when it is not empty, and keeps the result for the calls below.
// Returns the exit status; -1 when the program did not exit by itself.
EM_JS(int, spawnAndWait, (const char* wordsJson, const char* stdoutFile,
                          int timeoutMs), {
  const fs = require('fs');
  const words = JSON.parse(UTF8ToString(wordsJson));
  const file = UTF8ToString(stdoutFile);
  const outFd = file ? fs.openSync(file, 'w') : 'pipe';
  const result = require('child_process').spawnSync(words[0], words.slice(1), {
    stdio: ['ignore', outFd, 'pipe'],
    timeout: timeoutMs,
    maxBuffer: 1 << 30,
  });
  if (file) fs.closeSync(outFd);
  Module.lastRun = {
    out: result.stdout || new Uint8Array(0),
    err: result.stderr || new Uint8Array(0),
    timedOut: result.error !== undefined && result.error.code === 'ETIMEDOUT',
  };
  return result.status === null ? -1 : result.status;
});

EM_JS(bool, lastRunTimedOut, (), { return Module.lastRun.timedOut; });

EM_JS(size_t, lastRunSize, (int stream), {
  return (stream === 1 ? Module.lastRun.out : Module.lastRun.err).length;
});

EM_JS(void, copyLastRun, (int stream, char* to), {
  HEAPU8.set(stream === 1 ? Module.lastRun.out : Module.lastRun.err, to);
});

std::string lastRunStream(int stream) {
  std::string bytes(lastRunSize(stream), '\0');
  copyLastRun(stream, bytes.data());
  return bytes;
}

// A JSON string: the words are paths and arguments of the golden file.
std::string jsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + '"';
}

}  // namespace

bool ProgramResult::exited(int code) const {
  return !timedOut && waitStatus == code;
}

ProgramResult runProgram(const std::string& path,
                         const std::vector<std::string>& args,
                         const char* stdoutFile, int timeoutMs) {
  std::string words = "[" + jsonString(path);
  for (const std::string& arg : args) words += "," + jsonString(arg);
  words += "]";
  ProgramResult result;
  result.waitStatus =
      spawnAndWait(words.c_str(), stdoutFile ? stdoutFile : "", timeoutMs);
  result.timedOut = lastRunTimedOut();
  result.out = lastRunStream(1);
  result.err = lastRunStream(2);
  return result;
}

}  // namespace numora
