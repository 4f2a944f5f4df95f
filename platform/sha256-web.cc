#include <emscripten.h>

#include "platform/sha256.h"

namespace numora {
namespace {

// Hashes size bytes at data with node's crypto module, straight from the
// module's memory, and stores the 32 bytes of the digest at out.
EM_JS(void, sha256WithNode, (const char* data, size_t size, uint8_t* out), {
  const digest = require('crypto').createHash('sha256')
                     .update(HEAPU8.subarray(data, data + size)).digest();
  HEAPU8.set(digest, out);
});

}  // namespace

std::optional<Sha256Digest> sha256(std::string_view bytes) {
  Sha256Digest digest;
  sha256WithNode(bytes.data(), bytes.size(), digest.data());
  return digest;
}

}  // namespace numora
