#ifndef NUMORA_PLATFORM_SHA256_H_
#define NUMORA_PLATFORM_SHA256_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace numora {

// The 32 bytes of a SHA-256 digest, in the order the hash gives them.
using Sha256Digest = std::array<uint8_t, 32>;

// The SHA-256 of bytes, from a well-kept implementation of the system's:
// Nettle on Linux, CNG (bcrypt.dll) on Windows, node's crypto module under
// node. Empty only when the system fails to compute it (CNG can).
std::optional<Sha256Digest> sha256(std::string_view bytes);

}  // namespace numora

#endif  // NUMORA_PLATFORM_SHA256_H_
