# The language level and warnings of the project's own code, one interface
# target that every target of the project links. Each compiler gets its own
# flags: GCC and clang (also MinGW's GCC) theirs, MSVC its own.
add_library(numora_build_flags INTERFACE)
target_compile_features(numora_build_flags INTERFACE cxx_std_20)
if(MSVC)
  target_compile_options(numora_build_flags INTERFACE /W4)
else()
  target_compile_options(numora_build_flags INTERFACE -Wall -Wextra)
endif()

# WebAssembly: float-to-int conversions that saturate instead of trapping
# (every engine since 2019, node 12 included). The core converts only values
# in range, so the results are the same; the trapping form made the compiler
# guard every draw's conversion with a range check of its own.
if(EMSCRIPTEN)
  target_compile_options(numora_build_flags INTERFACE -mnontrapping-fptoint)
  target_link_options(numora_build_flags INTERFACE -mnontrapping-fptoint)
endif()
