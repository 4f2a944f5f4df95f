# Tests that run under wine share one wine server. Debian's wineserver
# quits as soon as the last program ends, and wine then starts its whole
# set of system processes again for the next test: seconds per test. The
# fixture starts a server that stays a while after the last program, so
# that the tests of one run share it, and it still goes away on its own.
#
#   numora_emulator_fixture   properties that put a test in the fixture
set(numora_emulator_fixture)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine")
  return()
endif()
get_filename_component(numora_wine_dir "${CMAKE_CROSSCOMPILING_EMULATOR}"
                       DIRECTORY)
find_program(NUMORA_WINESERVER wineserver HINTS ${numora_wine_dir} REQUIRED)
# Seconds the server stays after the last program has ended.
set(numora_wine_linger 60)
add_test(NAME wine_server
  COMMAND ${PROJECT_SOURCE_DIR}/tests/wine_server.sh ${NUMORA_WINESERVER}
          ${CMAKE_CROSSCOMPILING_EMULATOR} ${numora_wine_linger})
set_tests_properties(wine_server PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
set(numora_emulator_fixture FIXTURES_REQUIRED wine)
