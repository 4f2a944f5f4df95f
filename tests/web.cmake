# The web build's tests: the golden draws through numora.js under node, and
# the page's tests in chromium (web/tests/, run by node with Playwright).
# Included by cmake/web.cmake.
include(${PROJECT_SOURCE_DIR}/cmake/googletest.cmake)
include(GoogleTest)

# A program of this build is started as node starts it.
set(numora_node ${CMAKE_CROSSCOMPILING_EMULATOR})

# The golden file's cases of numora, each started as `node numora.js ARGS`
# from a test that itself runs under node. The deviates tool is not built:
# its printf of doubles goes through the 128-bit long double that wasm
# emulates in software, and its golden cases would take minutes.
add_executable(numora_web_golden_tests
  tests/golden_draws.cc
  tests/golden_draws_test.cc
  tests/run_program-web.cc
)
target_include_directories(numora_web_golden_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(numora_web_golden_tests PRIVATE
  numora_build_flags GTest::gtest_main)
# The largest golden outputs are tens of megabytes, held twice at a time.
target_link_options(numora_web_golden_tests PRIVATE
  -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1
  -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=2GB)
add_dependencies(numora_web_golden_tests numora)
target_compile_definitions(numora_web_golden_tests PRIVATE
  NUMORA_WEB_PATH="$<TARGET_FILE:numora>"
  NUMORA_DEVIATES_PATH=""
  NUMORA_GOLDEN_DRAWS_PATH="${PROJECT_SOURCE_DIR}/tests/golden/draws.txt"
  NUMORA_VERSION="${PROJECT_VERSION}"
  "NUMORA_EMULATOR=\"${numora_node}\",")
gtest_discover_tests(numora_web_golden_tests DISCOVERY_MODE PRE_TEST
  TEST_FILTER "*GoldenDraws*"
  DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

# The page in Debian's chromium, driven by Playwright under node. Its npm
# packages (web/package-lock.json) are installed first when missing.
find_program(NUMORA_NODE node REQUIRED)
find_program(NUMORA_NPM npm REQUIRED)
add_test(NAME web_npm_packages
  COMMAND sh -c "[ -d node_modules/playwright-core ] && [ -d node_modules/axe-core ] || \"$0\" ci --no-audit --no-fund"
          ${NUMORA_NPM}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/web)
set_tests_properties(web_npm_packages PROPERTIES
  FIXTURES_SETUP web_npm TIMEOUT 300)
add_test(NAME web_page
  COMMAND ${NUMORA_NODE} --test --test-concurrency=1
          ${PROJECT_SOURCE_DIR}/web/tests/page_test.mjs)
set_tests_properties(web_page PROPERTIES
  FIXTURES_REQUIRED web_npm TIMEOUT 600
  ENVIRONMENT "NUMORA_PAGE=${numora_web_dir}/index.html;NUMORA_JS=$<TARGET_FILE:numora>;NUMORA_GOLDEN=${PROJECT_SOURCE_DIR}/tests/golden/draws.txt;NUMORA_VERSION=${PROJECT_VERSION}")
