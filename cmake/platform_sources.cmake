# The files that differ between platforms: the program's entry point, the
# clocks, the standard streams and the console keyboard. A new platform
# adds its own -<platform>.cc files and a branch here; nothing else in the
# tree knows which platform it is built for.
#
#   numora_output_platform_sources   the standard streams, for every program
#   numora_platform_sources          linked into numora with the core
#   numora_entry_point               main() of numora and numora-static
#
# The web build (Emscripten) runs under node or in the page's worker.
if(EMSCRIPTEN)
  set(numora_output_platform_sources
    platform/fd_sink-web.cc
  )
  set(numora_platform_sources
    platform/clocks-web.cc
    platform/console_keyboard-web.cc
  )
  set(numora_entry_point platform/main-web.cc)
elseif(WIN32)
  set(numora_output_platform_sources platform/fd_sink-win32.cc)
  set(numora_platform_sources
    platform/clocks-win32.cc
    platform/console_keyboard-win32.cc
  )
  set(numora_entry_point platform/main-win32.cc)
else()
  set(numora_output_platform_sources platform/fd_sink-posix.cc)
  set(numora_platform_sources
    platform/clocks-posix.cc
    platform/console_keyboard-posix.cc
  )
  set(numora_entry_point platform/main-posix.cc)
endif()

# The target's Nettle for a cross build: numora_nettle, the libnettle.a of
# Debian's nettle-dev:<arch> unpacked in NUMORA_NETTLE_ROOT, and
# numora_seed_include_dirs, its headers. Configure only looks there;
# .ci/fetch_target_nettle.sh fetches and unpacks the package, and the
# toolchain file names the architecture as Debian does.
set(NUMORA_NETTLE_ROOT "" CACHE PATH
  "A cross build's Nettle: the target's nettle-dev, unpacked by .ci/fetch_target_nettle.sh")
function(numora_cross_nettle)
  set(architecture ${NUMORA_DEBIAN_ARCHITECTURE})
  if(NOT architecture)
    set(architecture ARCH)
  endif()
  set(package "Debian's nettle-dev:${architecture}")
  if(NOT NUMORA_NETTLE_ROOT)
    message(FATAL_ERROR "numora-seed needs the target's Nettle, ${package}, \
and NUMORA_NETTLE_ROOT names no folder for it. Run \
.ci/fetch_target_nettle.sh ${architecture} DIR, then configure with \
-DNUMORA_NETTLE_ROOT=DIR (the cross presets name \
build-nettle/${architecture}).")
  endif()
  file(GLOB library "${NUMORA_NETTLE_ROOT}/usr/lib/*/libnettle.a")
  if(NOT library)
    message(FATAL_ERROR "numora-seed needs the target's Nettle, ${package}, \
and NUMORA_NETTLE_ROOT (${NUMORA_NETTLE_ROOT}) holds no \
usr/lib/*/libnettle.a. Run: .ci/fetch_target_nettle.sh ${architecture} \
${NUMORA_NETTLE_ROOT}")
  endif()
  set(numora_nettle ${library} PARENT_SCOPE)
  set(numora_seed_include_dirs ${NUMORA_NETTLE_ROOT}/usr/include PARENT_SCOPE)
endfunction()

# numora-seed's SHA-256 and its arguments in UTF-8:
#
#   numora_seed_platform_sources   linked into numora-seed
#   numora_seed_libraries          the libraries they need
#   numora_seed_include_dirs       and their headers, where not the system's
#
# Linux takes SHA-256 from Nettle (Debian's nettle-dev). A native build
# links its shared library, which the Debian package then depends on. A
# cross build links the target's static libnettle.a, from Debian's
# nettle-dev package of the target's architecture, unpacked (not
# installed: see .ci/fetch_target_nettle.sh) into the folder that the
# cross presets name in NUMORA_NETTLE_ROOT. These builds are for testing,
# never shipped, so static is fine. Windows takes it from CNG (bcrypt.dll,
# part of Windows), node from its crypto module.
if(EMSCRIPTEN)
  # node hands the arguments over in UTF-8, as a POSIX system does.
  set(numora_seed_platform_sources
    platform/sha256-web.cc
    platform/utf8_arguments-posix.cc
  )
  set(numora_seed_libraries)
  set(numora_seed_include_dirs)
elseif(WIN32)
  set(numora_seed_platform_sources
    platform/sha256-win32.cc
    platform/utf8_arguments-win32.cc
  )
  set(numora_seed_libraries bcrypt shell32)
  set(numora_seed_include_dirs)
else()
  set(numora_seed_include_dirs)
  set(numora_seed_platform_sources
    platform/sha256-nettle.cc
    platform/utf8_arguments-posix.cc
  )
  if(CMAKE_CROSSCOMPILING)
    numora_cross_nettle()
  else()
    find_library(NUMORA_NETTLE nettle)
    if(NOT NUMORA_NETTLE)
      message(FATAL_ERROR "numora-seed needs Nettle's SHA-256: nettle-dev")
    endif()
    set(numora_nettle ${NUMORA_NETTLE})
  endif()
  set(numora_seed_libraries ${numora_nettle})
endif()
