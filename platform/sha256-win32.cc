#include <windows.h>
// After windows.h, which defines the types bcrypt.h uses.
#include <bcrypt.h>

#include <climits>

#include "platform/sha256.h"

namespace numora {
namespace {

// CNG's SHA-256 provider and one hash object of it, released on every path.
class Sha256Object {
 public:
  Sha256Object() {
    ok_ = BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(
              &algorithm_, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) &&
          BCRYPT_SUCCESS(
              BCryptCreateHash(algorithm_, &hash_, nullptr, 0, nullptr, 0, 0));
  }
  ~Sha256Object() {
    if (hash_ != nullptr) BCryptDestroyHash(hash_);
    if (algorithm_ != nullptr) BCryptCloseAlgorithmProvider(algorithm_, 0);
  }
  Sha256Object(const Sha256Object&) = delete;
  Sha256Object& operator=(const Sha256Object&) = delete;

  bool digest(std::string_view bytes, Sha256Digest& out) {
    // CNG takes a ULONG length; a command line is far shorter.
    return ok_ && bytes.size() <= ULONG_MAX &&
           BCRYPT_SUCCESS(BCryptHashData(
               hash_, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
               static_cast<ULONG>(bytes.size()), 0)) &&
           BCRYPT_SUCCESS(BCryptFinishHash(
               hash_, out.data(), static_cast<ULONG>(out.size()), 0));
  }

 private:
  BCRYPT_ALG_HANDLE algorithm_ = nullptr;
  BCRYPT_HASH_HANDLE hash_ = nullptr;
  bool ok_ = false;
};

}  // namespace

std::optional<Sha256Digest> sha256(std::string_view bytes) {
  Sha256Object object;
  Sha256Digest digest;
  if (!object.digest(bytes, digest)) return std::nullopt;
  return digest;
}

}  // namespace numora
