// Starts a program with one fault of its surroundings put in place first,
// for the shell tests of the process under faults. Works for the static
// executable as well, where a preloaded library could not reach.
//
//   fault_exec close-fails PROGRAM [ARGS...]
//       close(1) fails with EIO, as on a file system that reports a failed
//       write only when the file is closed.
//   fault_exec nonblocking-stdout PROGRAM [ARGS...]
//       standard output is set to O_NONBLOCK, as another program sharing
//       the descriptor may leave it.
//
// Exit status 2 for a usage error, 77 when the fault cannot be put in
// place on this machine (the test is then skipped), 127 when the program
// cannot be started.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kUsage = 2;        // bad arguments
constexpr int kUnsupported = 77;  // the test harness's "skipped"
constexpr int kCannotStart = 127;  // as a shell says for a missing program

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#elif defined(__i386__)
constexpr unsigned kArch = AUDIT_ARCH_I386;
#else
constexpr unsigned kArch = 0;  // no filter for this processor
#endif

// A seccomp filter that answers close(1) with EIO and lets every other
// call through. The filter outlives exec, so it holds for the program too.
// The descriptor stays open, as it would after a real failed close.
bool makeCloseOfStdoutFail() {
  if (kArch == 0) return false;
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_close, 0, 3),
      // The low half of the argument on a little-endian processor.
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDOUT_FILENO, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program = {sizeof filter / sizeof filter[0], filter};
  // Needed to install a filter without privileges.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

bool makeStdoutNonblocking() {
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  return flags >= 0 &&
         fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: fault_exec close-fails|nonblocking-stdout PROGRAM "
                 "[ARGS...]\n");
    return kUsage;
  }
  bool ready = false;
  if (std::strcmp(argv[1], "close-fails") == 0) {
    ready = makeCloseOfStdoutFail();
  } else if (std::strcmp(argv[1], "nonblocking-stdout") == 0) {
    ready = makeStdoutNonblocking();
  } else {
    std::fprintf(stderr, "fault_exec: unknown fault %s\n", argv[1]);
    return kUsage;
  }
  if (!ready) {
    std::fprintf(stderr, "fault_exec: cannot set up %s: %s\n", argv[1],
                 std::strerror(errno));
    return kUnsupported;
  }
  execv(argv[2], argv + 2);
  std::fprintf(stderr, "fault_exec: cannot start %s: %s\n", argv[2],
               std::strerror(errno));
  return kCannotStart;
}
