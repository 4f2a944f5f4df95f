# Checks of the finished Windows programs from the build machine: what
# they import, how they end under a POSIX pipe through wine, and the zip.
# They are shell scripts, so they run where the build runs, on a POSIX
# host; the programs themselves run under the cross build's emulator.
if(NOT NUMORA_BUILD_TESTS OR NOT CMAKE_HOST_UNIX)
  return()
endif()

find_program(NUMORA_OBJDUMP x86_64-w64-mingw32-objdump objdump REQUIRED)
# numora-static.exe imports from Windows' own DLLs only; numora.exe from
# the runtime DLLs that the package puts beside it.
add_test(NAME windows_imports
  COMMAND ${PROJECT_SOURCE_DIR}/tests/windows_imports_test.sh
          ${NUMORA_OBJDUMP} $<TARGET_FILE:numora-static>
          $<TARGET_FILE:numora> "${numora_runtime_dlls}")

if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_test(NAME windows_head
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows_head_test.sh
            ${CMAKE_CROSSCOMPILING_EMULATOR}
            $<TARGET_FILE:numora> $<TARGET_FILE:numora-static>)
  # The pause on wine's console, typed at through a terminal from tmux.
  find_program(NUMORA_TMUX tmux)
  if(NOT NUMORA_TMUX)
    message(FATAL_ERROR "The pause test of the Windows build needs tmux")
  endif()
  add_test(NAME windows_pause
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows_pause_test.sh
            ${CMAKE_CROSSCOMPILING_EMULATOR}
            $<TARGET_FILE:numora> $<TARGET_FILE:numora-static>)
  # The zip as a user gets it: its files, and both programs run from the
  # unpacked folder with nothing else to find the DLLs.
  add_test(NAME windows_package
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows_package_test.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
            ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()

set_tests_properties(windows_imports PROPERTIES TIMEOUT 60)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set_tests_properties(windows_head windows_pause windows_package
                       PROPERTIES TIMEOUT 300 ${numora_emulator_fixture})
endif()
