/*
 * Hashes the bytes with Nettle in one init, update and digest pass; the result is never empty.
 */
#include <nettle/sha2.h>

#include "platform/sha256.h"

namespace numora {

std::optional<Sha256Digest> sha256(std::string_view bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(),
                reinterpret_cast<const uint8_t*>(bytes.data()));
  Sha256Digest digest;
  // Asks for digest.size(), all 32 bytes, so no byte of the array is left unset.
  sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

}  // namespace numora
