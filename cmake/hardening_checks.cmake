# Checks of the finished programs from the outside: the manual page, the
# Debian package, the process under faults, and the fuzzer's saved inputs.
if(NUMORA_BUILD_TESTS)
  add_test(NAME man_page
    COMMAND ${PROJECT_SOURCE_DIR}/tests/man_page_test.sh
            ${PROJECT_SOURCE_DIR}/man/numora.1 $<TARGET_FILE:numora>)

  add_test(NAME debian_package
    COMMAND ${PROJECT_SOURCE_DIR}/tests/debian_package_test.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
            $<BOOL:${NUMORA_FULLY_STATIC}>)

  # Puts a fault of the surroundings in place, then starts the program.
  add_executable(numora_fault_exec tests/fault_exec.cc)
  # AddressSanitizer's programs cannot run with a limited address space.
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*address")
    set(numora_build_kind asan)
  else()
    set(numora_build_kind plain)
  endif()
  foreach(program numora numora-static)
    add_test(NAME process_faults_${program}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/process_faults_test.sh
              $<TARGET_FILE:${program}> $<TARGET_FILE:numora_fault_exec>
              ${numora_build_kind})
  endforeach()
endif()

include(cmake/fuzzing.cmake)

# A minute of fuzzing, part of the default test run; the sanitizer preset
# leaves it out, since the fuzzer carries both sanitizers itself.
if(NUMORA_BUILD_TESTS)
  add_test(NAME fuzz_short_run
    COMMAND ${PROJECT_SOURCE_DIR}/tests/fuzz_short_run.sh
            ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/fuzz 60)
  set_tests_properties(fuzz_short_run PROPERTIES LABELS fuzz TIMEOUT 900)
endif()
