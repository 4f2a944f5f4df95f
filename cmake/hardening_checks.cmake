# Checks of the finished programs from the outside: the manual page, the
# Debian package, the process under faults, and the fuzzer's saved inputs.
if(NUMORA_BUILD_TESTS)
  # Each limit is several times what the test takes on a busy machine, so
  # that a hang fails it within a minute or two rather than stalling CI.
  add_test(NAME man_page
    COMMAND ${PROJECT_SOURCE_DIR}/tests/man_page_test.sh
            ${PROJECT_SOURCE_DIR}/man/numora.1 $<TARGET_FILE:numora>)
  set_tests_properties(man_page PROPERTIES TIMEOUT 60)

  add_test(NAME debian_package
    COMMAND ${PROJECT_SOURCE_DIR}/tests/debian_package_test.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
            $<BOOL:${NUMORA_FULLY_STATIC}>)
  set_tests_properties(debian_package PROPERTIES TIMEOUT 300)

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
    set_tests_properties(process_faults_${program} PROPERTIES TIMEOUT 300)
  endforeach()
endif()

include(cmake/fuzzing.cmake)
