# Checks of the finished programs from the outside: the manual page, the
# README's examples, the Debian package, the process under faults, and the
# fuzzer's saved inputs.
# Each limit is several times what the test takes on a busy machine, so that
# a hang fails it within minutes rather than stalling CI.

# The page and the package are checked with this machine's groff, man and
# dpkg, so only in a native build.
if(NUMORA_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME man_page
    COMMAND ${PROJECT_SOURCE_DIR}/tests/man_page_test.sh
            ${PROJECT_SOURCE_DIR}/man/numora.1 $<TARGET_FILE:numora>)
  set_tests_properties(man_page PROPERTIES TIMEOUT 60)
  add_test(NAME readme_examples
    COMMAND ${PROJECT_SOURCE_DIR}/tests/readme_examples_test.sh
            ${PROJECT_SOURCE_DIR}/README.md $<TARGET_FILE:numora>)
  set_tests_properties(readme_examples PROPERTIES TIMEOUT 60)

  add_test(NAME debian_package
    COMMAND ${PROJECT_SOURCE_DIR}/tests/debian_package_test.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
            ${PROJECT_SOURCE_DIR}/tests/golden/draws.txt
            $<BOOL:${NUMORA_FULLY_STATIC}>)
  set_tests_properties(debian_package PROPERTIES TIMEOUT 300)
endif()

# On a cross build the programs run through the emulator (see CMakeLists.txt),
# which fault_exec cannot put in front of them.
if(NUMORA_BUILD_TESTS)
  # Puts a fault of the surroundings in place, then starts the program.
  add_executable(numora_fault_exec tests/fault_exec.cc)
  if(NUMORA_TEST_EMULATOR)
    set(numora_fault_exec none)
    set(numora_build_kind emulated)
  else()
    set(numora_fault_exec $<TARGET_FILE:numora_fault_exec>)
    # AddressSanitizer's programs cannot run with a limited address space.
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*address")
      set(numora_build_kind asan)
    else()
      set(numora_build_kind plain)
    endif()
  endif()
  foreach(program numora numora-static)
    add_test(NAME process_faults_${program}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/process_faults_test.sh
              ${PROJECT_SOURCE_DIR}/tests/golden/draws.txt ${PROJECT_VERSION}
              ${numora_fault_exec} ${numora_build_kind}
              ${NUMORA_TEST_EMULATOR} $<TARGET_FILE:${program}>)
    set_tests_properties(process_faults_${program} PROPERTIES TIMEOUT 600)
  endforeach()
endif()

include(cmake/fuzzing.cmake)
