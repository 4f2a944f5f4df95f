# The files that differ between platforms: the program's entry point, the
# clocks, the standard streams and the console keyboard. A new platform
# adds its own -<platform>.cc files and a branch here; nothing else in the
# tree knows which platform it is built for.
#
#   numora_platform_sources   linked into every program with the core
#   numora_entry_point        main() of numora and numora-static
#
# The web build (Emscripten) runs under node or in the page's worker; its
# libc++ needs a few shims, included before every source of the project.
if(EMSCRIPTEN)
  set(numora_platform_sources
    platform/clocks-web.cc
    platform/console_keyboard-web.cc
    platform/fd_sink-web.cc
  )
  set(numora_entry_point platform/main-web.cc)
  target_compile_options(numora_build_flags INTERFACE
    "SHELL:-include ${PROJECT_SOURCE_DIR}/platform/libcxx_shims-web.h")
elseif(WIN32)
  set(numora_platform_sources
    platform/clocks-win32.cc
    platform/console_keyboard-win32.cc
    platform/fd_sink-win32.cc
  )
  set(numora_entry_point platform/main-win32.cc)
else()
  set(numora_platform_sources
    platform/clocks-posix.cc
    platform/console_keyboard-posix.cc
    platform/fd_sink-posix.cc
  )
  set(numora_entry_point platform/main-posix.cc)
endif()

# numora-seed's SHA-256 and its arguments in UTF-8:
#
#   numora_seed_platform_sources   linked into numora-seed
#   numora_seed_libraries          the libraries they need
#
# Linux takes SHA-256 from Nettle (Debian's nettle-dev). A native build
# links its shared library, which the Debian package then depends on. A
# cross build links the target's static libnettle.a from Debian's multiarch
# folder (nettle-dev:i386, nettle-dev:arm64): qemu-user's -L finds only the
# cross compiler's own libraries, and these builds are for testing, never
# shipped. Windows takes it from CNG (bcrypt.dll, part of Windows), node
# from its crypto module.
if(EMSCRIPTEN)
  # node hands the arguments over in UTF-8, as a POSIX system does.
  set(numora_seed_platform_sources
    platform/sha256-web.cc
    platform/utf8_arguments-posix.cc
  )
  set(numora_seed_libraries)
elseif(WIN32)
  set(numora_seed_platform_sources
    platform/sha256-win32.cc
    platform/utf8_arguments-win32.cc
  )
  set(numora_seed_libraries bcrypt shell32)
else()
  set(numora_seed_platform_sources
    platform/sha256-nettle.cc
    platform/utf8_arguments-posix.cc
  )
  if(CMAKE_CROSSCOMPILING)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-multiarch
      OUTPUT_VARIABLE numora_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
    find_library(NUMORA_NETTLE NAMES libnettle.a
      PATHS /usr/lib/${numora_multiarch} NO_DEFAULT_PATH
      NO_CMAKE_FIND_ROOT_PATH)
    set(numora_nettle_package "nettle-dev:<arch> (multiarch)")
  else()
    find_library(NUMORA_NETTLE nettle)
    set(numora_nettle_package nettle-dev)
  endif()
  if(NOT NUMORA_NETTLE)
    message(FATAL_ERROR "numora-seed needs Nettle's SHA-256: install "
            "${numora_nettle_package}")
  endif()
  set(numora_seed_libraries ${NUMORA_NETTLE})
endif()
