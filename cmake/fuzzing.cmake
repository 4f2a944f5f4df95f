# The command-line fuzzer. Its target function is built twice: into a
# libFuzzer executable (clang only, the "fuzz" preset), and into a plain
# replayer that runs the saved corpus and past findings as a test (built
# with the tests, in tests/CMakeLists.txt, on every target).
option(NUMORA_BUILD_FUZZER
  "Build the libFuzzer target numora_command_line_fuzzer (needs clang)" OFF)

set(numora_fuzz_sources
  ${PROJECT_SOURCE_DIR}/fuzz/command_line_fuzzer.cc
  ${PROJECT_SOURCE_DIR}/fuzz/run_invariants.cc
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
endif()
