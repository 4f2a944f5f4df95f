# `cpack -G DEB` in the build tree makes numora_<version>_<arch>.deb from the
# install rules. Its dependencies come from dpkg-shlibdeps (package dpkg-dev):
# numora-seed links Nettle's shared library, so the package depends on
# libnettle8, whose LGPL then asks nothing of numora's licence.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "draw random whole numbers for lottery-style games")
set(CPACK_PACKAGE_DESCRIPTION
    "Numora draws rounds of random whole numbers from a range, optionally\n\
sorted and with no number repeated within a round. A given seed repeats a\n\
draw exactly. The package holds two builds of the same program: numora,\n\
which uses the system's shared C++ runtime, and numora-static, which has\n\
everything linked in; and numora-seed, which turns a value that someone\n\
else publishes later, such as a lottery's winning numbers, into a seed\n\
that nobody could choose.")
set(CPACK_PACKAGE_CONTACT "Numora developers <numora@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

# The copyright file and the changelog Debian asks of every package, written
# while cpack stages it; the time of the last commit for every time stamp,
# so that a package rebuilt from the same commit is the same bytes; and the
# source packages that numora-static takes code from (Built-Using).
find_program(NUMORA_GIT git)
set(CPACK_NUMORA_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_NUMORA_GIT "${NUMORA_GIT}")
set(CPACK_NUMORA_GZIP "${NUMORA_GZIP}")
set(CPACK_NUMORA_CXX_COMPILER "${CMAKE_CXX_COMPILER}")
set(CPACK_NUMORA_FULLY_STATIC ${NUMORA_FULLY_STATIC})
set(CPACK_INSTALL_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/debian_docs.cmake")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/package_time.cmake")
include(CPack)
