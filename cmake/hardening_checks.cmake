# Checks of the finished programs from the outside: the manual page, the
# Debian package, the process under faults, and the fuzzer's saved inputs.
# The page and the package are checked with this machine's groff, man and
# dpkg, so only in a native build.
if(NUMORA_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME man_page
    COMMAND ${PROJECT_SOURCE_DIR}/tests/man_page_test.sh
            ${PROJECT_SOURCE_DIR}/man/numora.1 $<TARGET_FILE:numora>)

  add_test(NAME debian_package
    COMMAND ${PROJECT_SOURCE_DIR}/tests/debian_package_test.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
            ${PROJECT_SOURCE_DIR}/tests/golden/draws.txt
            $<BOOL:${NUMORA_FULLY_STATIC}>)
endif()

# On a cross build the programs run through the emulator (see CMakeLists.txt).
if(NUMORA_BUILD_TESTS)
  foreach(program numora numora-static)
    add_test(NAME process_faults_${program}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/process_faults_test.sh
              ${PROJECT_SOURCE_DIR}/tests/golden/draws.txt ${PROJECT_VERSION}
              ${NUMORA_TEST_EMULATOR} $<TARGET_FILE:${program}>)
    set_tests_properties(process_faults_${program} PROPERTIES TIMEOUT 600)
  endforeach()
endif()

include(cmake/fuzzing.cmake)

# A minute of fuzzing, part of the default test run; the sanitizer preset
# leaves it out, since the fuzzer carries both sanitizers itself. It builds
# with this machine's clang, so only in a native build.
if(NUMORA_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME fuzz_short_run
    COMMAND ${PROJECT_SOURCE_DIR}/tests/fuzz_short_run.sh
            ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/fuzz 60)
  set_tests_properties(fuzz_short_run PROPERTIES LABELS fuzz TIMEOUT 900)
endif()
