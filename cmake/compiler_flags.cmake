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
