# The hardening that Debian's own build flags give a program: libc calls
# that check the buffer sizes known at compile time (_FORTIFY_SOURCE), stack
# canaries, stack-clash probes, control-flow markers where the processor has
# them, and a position-independent executable with read-only relocations and
# immediate binding (which costs numora's start-up nothing measurable;
# docs/performance.md has the figures).
# ELF targets only. Every flag is tried first, so that each compiler, cross
# compilers included, takes what it supports (-fcf-protection is x86 only).
# None of it touches arithmetic, so the draws for a seed stay the same.
#
#   numora_harden_sources(TARGET)   compile options, for the shared sources
#   numora_harden_program(TARGET [FULLY_STATIC])
#                                   compile and link options of a program,
#                                   and no compiler notes in its binary;
#                                   FULLY_STATIC for one linked with -static
option(NUMORA_HARDENING
  "Build the programs with the hardening of Debian's build flags" ON)

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

set(numora_hardening_compile_options)
set(numora_pie)
set(numora_hardening_link_options)

# numora_keep_supported(LIST KIND FLAG...): appends to LIST each FLAG that
# the compiler (KIND "compile") or the linker (KIND "link") accepts.
function(numora_keep_supported list kind)
  set(kept ${${list}})
  foreach(flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "NUMORA_ACCEPTS${flag}" result)
    if(kind STREQUAL "compile")
      check_cxx_compiler_flag(${flag} ${result})
    else()
      check_linker_flag(CXX ${flag} ${result})
    endif()
    if(${result})
      list(APPEND kept ${flag})
    endif()
  endforeach()
  set(${list} ${kept} PARENT_SCOPE)
endfunction()

if(NUMORA_HARDENING AND NOT WIN32)
  numora_keep_supported(numora_hardening_compile_options compile
    -fstack-protector-strong -fstack-clash-protection -fcf-protection -fPIE)
  # The checked calls exist only where the compiler optimises; a compiler
  # that sets its own level is overruled, so every build checks alike.
  list(APPEND numora_hardening_compile_options
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")

  numora_keep_supported(numora_pie link -pie)
  numora_keep_supported(numora_hardening_link_options link
    -Wl,-z,relro -Wl,-z,now)
endif()

function(numora_harden_sources target)
  target_compile_options(${target} PRIVATE ${numora_hardening_compile_options})
endfunction()

function(numora_harden_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg FULLY_STATIC "" "")
  numora_harden_sources(${target})
  target_link_options(${target} PRIVATE ${numora_hardening_link_options})
  # A fully static program sits at a fixed address, as with Debian's flags:
  # a static PIE would look to lintian like a library that lacks its
  # dependencies.
  if(NOT arg_FULLY_STATIC)
    target_link_options(${target} PRIVATE ${numora_pie})
  endif()
  # The compilers' version notes (.comment) only enlarge a shipped binary,
  # and the static C library brings them in from every object it adds.
  if(NOT WIN32 AND CMAKE_OBJCOPY)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
              $<TARGET_FILE:${target}>
      VERBATIM)
  endif()
endfunction()
