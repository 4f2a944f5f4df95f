# GoogleTest for the tests. A native build uses the system's package
# (libgtest-dev); a cross build compiles it for the target from the sources
# in Debian's googletest package, since the system's libraries are built for
# the build machine only.
if(CMAKE_CROSSCOMPILING)
  set(NUMORA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
      "GoogleTest sources compiled for a cross build (Debian: googletest)")
  if(NOT EXISTS ${NUMORA_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in "
            "${NUMORA_GOOGLETEST_SOURCE}: install Debian's googletest package")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # The web build's tests run under node, without threads.
  if(EMSCRIPTEN)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  # Its own CMake defines GTest::gtest and GTest::gtest_main.
  add_subdirectory(${NUMORA_GOOGLETEST_SOURCE}
                   ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # Its code is not what the tests test, and optimising it took longer than
  # compiling any file of ours.
  if(NOT MSVC)
    target_compile_options(gtest PRIVATE -O0)
    target_compile_options(gtest_main PRIVATE -O0)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
