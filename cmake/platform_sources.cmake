# The files that differ between platforms: the program's entry point, the
# clocks, the standard streams and the console keyboard. A new platform
# adds its own -<platform>.cc files and a branch here; nothing else in the
# tree knows which platform it is built for.
#
#   numora_platform_sources   linked into every program with the core
#   numora_entry_point        main() of numora and numora-static
if(WIN32)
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
