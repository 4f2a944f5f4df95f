# The files that differ between platforms: the program's entry point, the
# clocks, the standard streams and the console keyboard. A new platform
# adds its own -<platform>.cc files and a branch here; nothing else in the
# tree knows which platform it is built for.
#
#   numora_platform_sources   linked into every program with the core
#   numora_entry_point        main() of numora and numora-static
#
# The web build (Emscripten) runs under node or in the page's worker.
if(EMSCRIPTEN)
  set(numora_platform_sources
    platform/clocks-web.cc
    platform/console_keyboard-web.cc
    platform/fd_sink-web.cc
  )
  set(numora_entry_point platform/main-web.cc)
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

# The target's Nettle for a cross build: numora_nettle, libnettle.a of
# nettle-dev:<arch>, and numora_seed_include_dirs, its headers.
function(numora_cross_nettle)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-multiarch
    OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND dpkg-architecture -qDEB_HOST_ARCH -t ${multiarch}
    OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  set(root ${PROJECT_BINARY_DIR}/nettle-${architecture})
  set(library ${root}/usr/lib/${multiarch}/libnettle.a)
  if(NOT EXISTS ${library})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    execute_process(COMMAND apt-get download nettle-dev:${architecture}
      WORKING_DIRECTORY ${root} RESULT_VARIABLE failed ERROR_QUIET)
    file(GLOB package ${root}/nettle-dev_*_${architecture}.deb)
    if(NOT failed AND package)
      execute_process(COMMAND dpkg-deb -x ${package} ${root})
    endif()
  endif()
  if(EXISTS ${library})
    set(numora_nettle ${library} PARENT_SCOPE)
  endif()
  set(numora_seed_include_dirs ${root}/usr/include PARENT_SCOPE)
  set(numora_nettle_package "nettle-dev:${architecture} from apt-get \
download, once dpkg knows the architecture (dpkg --add-architecture \
${architecture}, then apt-get update)" PARENT_SCOPE)
endfunction()

# numora-seed's SHA-256 and its arguments in UTF-8:
#
#   numora_seed_platform_sources   linked into numora-seed
#   numora_seed_libraries          the libraries they need
#   numora_seed_include_dirs       and their headers, where not the system's
#
# Linux takes SHA-256 from Nettle (Debian's nettle-dev). A native build
# links its shared library, which the Debian package then depends on. A
# cross build links the target's static libnettle.a, taken from Debian's
# nettle-dev package of the target's architecture, which configure fetches
# with `apt-get download` (the architecture must be known to dpkg: `dpkg
# --add-architecture arm64`, then `apt-get update`) and unpacks into the
# build tree. Installing that package instead would bring the target's
# C library into /lib/<triplet>, where qemu-user, which tries its -L folder
# first and then the host's own paths, finds it before the cross
# compiler's and mixes the two (the pause tests hang under qemu-aarch64).
# These builds are for testing, never shipped, so static is fine. Windows
# takes it from CNG (bcrypt.dll, part of Windows), node
# from its crypto module.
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
    set(numora_nettle ${NUMORA_NETTLE})
    set(numora_nettle_package nettle-dev)
  endif()
  if(NOT numora_nettle)
    message(FATAL_ERROR "numora-seed needs Nettle's SHA-256: "
            "${numora_nettle_package}")
  endif()
  set(numora_seed_libraries ${numora_nettle})
endif()
