# Run by cpack while it stages the Debian package: writes the package's
# copyright file, in Debian's machine-readable format, from LICENSE, and its
# changelog, in Debian's format for a native package, from CHANGELOG.md.
# Both come from the sources alone, so every build writes the same bytes.
# A plain `cmake --install` does not run this.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(source "${CPACK_NUMORA_SOURCE_DIR}")
# CPack stages the package under DESTDIR; the CMake versions that leave
# DESTDIR unset give the staging folder as the prefix instead.
if(DEFINED ENV{DESTDIR})
  set(prefix "$ENV{DESTDIR}${CPACK_PACKAGING_INSTALL_PREFIX}")
else()
  set(prefix "${CMAKE_INSTALL_PREFIX}")
endif()
set(doc "${prefix}/share/doc/${CPACK_PACKAGE_NAME}")
include("${source}/cmake/changelog.cmake")

numora_newest_release("${source}/CHANGELOG.md" newest newest_epoch)
if(NOT newest STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "CHANGELOG.md starts with release ${newest}, "
    "but the package is version ${CPACK_PACKAGE_VERSION}")
endif()

# LICENSE: the title, the copyright line, then the terms.
file(STRINGS "${source}/LICENSE" copyright_lines REGEX "^Copyright \\(c\\) ")
list(GET copyright_lines 0 holders)
string(REGEX REPLACE "^Copyright \\(c\\) " "" holders "${holders}")
file(READ "${source}/LICENSE" license)
string(FIND "${license}" "Permission is hereby granted" terms_start)
string(SUBSTRING "${license}" ${terms_start} -1 terms)
string(STRIP "${terms}" terms)
# Continuation lines of a field start with a space; an empty one is " .".
string(REGEX REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REGEX REPLACE "\n" "\n " terms "${terms}")

# What numora-static takes from other packages, as the Built-Using field
# names it ("glibc (= 2.36-9)"), told in words with where each licence is.
set(embedded "")
foreach(entry IN LISTS CPACK_NUMORA_BUILT_USING)
  if(NOT entry MATCHES "^([^ ]+) \\(= ([^)]+)\\)$")
    message(FATAL_ERROR "Built-Using entry '${entry}' is not 'name (= version)'")
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(version "${CMAKE_MATCH_2}")
  if(name STREQUAL "glibc")
    string(APPEND embedded "\n .\n The GNU C Library, from the source package "
      "glibc ${version},\n under the GNU Lesser General Public License 2.1 or "
      "later: see\n /usr/share/common-licenses/LGPL-2.1 and "
      "/usr/share/doc/libc6/copyright.")
  elseif(name MATCHES "^gcc-")
    string(APPEND embedded "\n .\n The GCC runtime libraries libstdc++ and "
      "libgcc, from the source package\n ${name} ${version}, under the GNU "
      "General Public License 3 or later\n with the GCC Runtime Library "
      "Exception 3.1, which lets a program compiled\n with GCC carry them "
      "under the program's own licence: see\n "
      "/usr/share/common-licenses/GPL-3 and /usr/share/doc/libstdc++6/copyright.")
  else()
    string(APPEND embedded "\n .\n Parts of the source package ${name} "
      "${version}: see its copyright file.")
  endif()
endforeach()
if(embedded)
  string(CONCAT embedded "Comment: numora-static has the following linked "
    "into itself,\n as the package's Built-Using field names them."
    "${embedded}\n")
endif()

file(WRITE "${doc}/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}
Upstream-Contact: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}
${embedded}
Files: *
Copyright: ${holders}
License: Expat
 ${terms}
")

numora_debian_changelog("${source}/CHANGELOG.md" ${CPACK_PACKAGE_NAME}
  "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" changelog)
file(WRITE "${doc}/changelog" "${changelog}")
# -n keeps the name and time out of the gzip header.
execute_process(COMMAND "${CPACK_NUMORA_GZIP}" -9 -n -f "${doc}/changelog"
                COMMAND_ERROR_IS_FATAL ANY)
