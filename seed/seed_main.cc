// numora-seed's entry on every system: the standard streams as the C
// runtime's descriptors (in text mode on Windows, where each line ends in
// CR LF), the arguments in UTF-8, and the system's SHA-256.
#include "seed/published_seed_run.h"
#include "platform/fd_sink.h"
#include "platform/sha256.h"
#include "platform/utf8_arguments.h"

int main(int argc, char** argv) {
  numora::FdSink out(1);
  numora::FdSink err(2);
  return numora::runPublishedSeed(numora::utf8Arguments(argc, argv), out, err,
                                  numora::sha256);
}
