# Windows: `cpack` in the build tree makes numora-<version>-win64.zip, one
# folder a user unpacks anywhere and runs from: both programs, numora-seed, the DLLs of
# the shared C++ runtime that numora.exe loads (Windows looks beside the
# program first), a README.txt for Windows users, the manual pages as
# text, the licence, the notices of the runtime the zip ships, and the
# changelog. README.txt and the manuals are the whole documentation there:
# the repository's README.md speaks of Linux and of files the zip does not
# hold. numora-static.exe and numora-seed.exe need nothing but Windows.
install(TARGETS numora numora-static numora-seed RUNTIME DESTINATION .)

# The runtime DLLs of the compiler that linked numora.exe (MinGW-w64): the
# C++ library, the GCC support library and the POSIX threads that both of
# them use.
set(numora_runtime_dlls libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
if(NOT MINGW)
  message(FATAL_ERROR "The Windows package knows the runtime DLLs of "
          "MinGW-w64 only")
endif()
# Where the compiler keeps one of its runtime files, with links resolved.
function(numora_compiler_file name out)
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  # The compiler echoes the bare name when it has no such file.
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${name}")
  endif()
  file(REAL_PATH "${path}" path)
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The compiler's copies carry their debugging information (23 MB for the
# C++ library); the package gets them without it, as it gets the programs.
set(numora_shipped_dlls)
foreach(dll IN LISTS numora_runtime_dlls)
  numora_compiler_file(${dll} dll_path)
  set(shipped ${PROJECT_BINARY_DIR}/runtime/${dll})
  add_custom_command(
    OUTPUT ${shipped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/runtime
    COMMAND ${CMAKE_STRIP} --strip-debug -o ${shipped} ${dll_path}
    DEPENDS ${dll_path}
    COMMENT "Stripping ${dll} for the package"
    VERBATIM)
  list(APPEND numora_shipped_dlls ${shipped})
endforeach()
add_custom_target(numora_runtime_dlls ALL DEPENDS ${numora_shipped_dlls})
install(FILES ${numora_shipped_dlls} DESTINATION .)

if(EXISTS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
  install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION .)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/windows_texts.cmake)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME numora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME numora-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
