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
    platform/node_errors-web.cc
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
