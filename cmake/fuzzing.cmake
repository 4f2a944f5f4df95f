# The command-line fuzzer. Its target function is built twice: into a
# libFuzzer executable (clang only, the "fuzz" preset), and into a plain
# replayer that runs the saved corpus and past findings as a test.
option(NUMORA_BUILD_FUZZER
  "Build the libFuzzer target numora_command_line_fuzzer (needs clang)" OFF)

set(numora_fuzz_sources
  fuzz/command_line_fuzzer.cc
  fuzz/run_invariants.cc
)

if(NUMORA_BUILD_FUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "NUMORA_BUILD_FUZZER needs clang (libFuzzer)")
  endif()
  # The checks are left out of the coverage the fuzzer follows: their
  # branches would only send it chasing the digits of drawn numbers.
  add_library(numora_run_invariants OBJECT fuzz/run_invariants.cc)
  target_link_libraries(numora_run_invariants PUBLIC numora_core)
  target_compile_options(numora_run_invariants PRIVATE
    -fno-sanitize=fuzzer-no-link)
  add_executable(numora_command_line_fuzzer fuzz/command_line_fuzzer.cc)
  target_link_libraries(numora_command_line_fuzzer PRIVATE
    numora_run_invariants numora_core)
  target_compile_options(numora_command_line_fuzzer PRIVATE -fsanitize=fuzzer)
  target_link_options(numora_command_line_fuzzer PRIVATE -fsanitize=fuzzer)

  # A minute of fuzzing, the test of the fuzz-short workflow that CI runs.
  enable_testing()
  add_test(NAME fuzz_minute
    COMMAND ${PROJECT_SOURCE_DIR}/tests/fuzz_short_run.sh
            $<TARGET_FILE:numora_command_line_fuzzer>
            ${PROJECT_SOURCE_DIR}/fuzz/corpus 60)
  set_tests_properties(fuzz_minute PROPERTIES TIMEOUT 180)
endif()

if(NUMORA_BUILD_TESTS)
  add_executable(numora_fuzz_replay fuzz/replay_main.cc ${numora_fuzz_sources})
  target_link_libraries(numora_fuzz_replay PRIVATE numora_core)
  # Inputs that once broke the program; the folder exists once there is one.
  file(GLOB numora_fuzz_regressions CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/fuzz/regressions/*)
  add_test(NAME fuzz_inputs
    COMMAND numora_fuzz_replay ${PROJECT_SOURCE_DIR}/fuzz/corpus
            ${numora_fuzz_regressions})
  set_tests_properties(fuzz_inputs PROPERTIES TIMEOUT 60)
endif()
