/*
 * Runs a test program with posix_spawn, with stdin from /dev/null, stdout to a pipe or a given
 * file, and stderr to a pipe. It polls both pipes until each reaches end of file or the deadline
 * passes, kills the program on timeout, and reaps it so waitStatus holds waitpid's status.
 */
#include "tests/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace numora {
namespace {

// A monotonic clock, so a change of wall time cannot move the deadline.
long long nowMs() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

// posix_spawn returns an error number rather than -1, so any nonzero result is a failure.
void check(int result, const char* what) {
  if (result != 0) throw std::runtime_error(what);
}

}  // namespace

// A program killed by a signal, or on timeout, never counts as exited, whatever its code.
bool ProgramResult::exited(int code) const {
  return !timedOut && WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == code;
}

ProgramResult runProgram(const std::string& path,
                         const std::vector<std::string>& args,
                         const char* stdoutFile, int timeoutMs) {
  int outPipe[2], errPipe[2];
  check(pipe2(outPipe, O_CLOEXEC), "pipe");
  check(pipe2(errPipe, O_CLOEXEC), "pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (stdoutFile != nullptr) {
    // Without O_CREAT the file must already exist; the stdout pipe then only reports end of file.
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  }
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid;
  const int spawned =
      posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write ends, or reads never see end of file and every run lasts until
  // the deadline.
  close(outPipe[1]);
  close(errPipe[1]);
  check(spawned, "posix_spawn");

  ProgramResult result;
  struct pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* texts[2] = {&result.out, &result.err};
  int open = 2;
  const long long deadline = nowMs() + timeoutMs;
  while (open > 0) {
    const long long left = deadline - nowMs();
    if (left <= 0) {
      result.timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    // An interrupted poll retries; the deadline still bounds the loop.
    if (poll(fds, 2, static_cast<int>(left)) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (auto& f : fds) {
    if (f.fd >= 0) close(f.fd);
  }
  // Reaps the program, killed or not.
  waitpid(pid, &result.waitStatus, 0);
  return result;
}

}  // namespace numora
