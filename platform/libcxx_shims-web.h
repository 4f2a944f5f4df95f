// What the C++20 library of Debian's Emscripten (libc++ of LLVM 14) lacks
// and the core uses. The web build includes this header before every
// source (-include), so the core itself stays plain C++20; each shim steps
// aside as soon as the library has its own.
#ifndef NUMORA_PLATFORM_LIBCXX_SHIMS_WEB_H_
#define NUMORA_PLATFORM_LIBCXX_SHIMS_WEB_H_

#ifdef __cplusplus
#include <cstddef>
#include <memory>
#include <type_traits>
#include <version>

namespace std {

#ifndef __cpp_lib_bit_cast
// The compiler's own bit cast, which std::bit_cast is built on elsewhere;
// usable in constant expressions, as the core needs.
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
           is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

#ifndef __cpp_lib_smart_ptr_for_overwrite
// An array whose elements are left uninitialised: new T[n], not new T[n]().
template <class T>
  requires is_unbounded_array_v<T>
unique_ptr<T> make_unique_for_overwrite(size_t size) {
  return unique_ptr<T>(new remove_extent_t<T>[size]);
}
template <class T>
  requires(!is_array_v<T>)
unique_ptr<T> make_unique_for_overwrite() {
  return unique_ptr<T>(new T);
}
#endif

}  // namespace std
#endif  // __cplusplus

#endif  // NUMORA_PLATFORM_LIBCXX_SHIMS_WEB_H_
