# The web build (Emscripten): the same core as a program that node runs,
# numora.js, and the page in build-web/web/, whose worker runs the core.
#
# On the web `numora` is numora.js: the console program for node, with the
# WebAssembly embedded, since node's fetch cannot load a .wasm file by path.
# Everything is linked in, so there is no shared and static pair; the
# console's numora-static has no web counterpart.
#
# emcc's optimiser runs under node at link time and needs Debian's node
# modules, which this node does not look for by itself.
set(NUMORA_EMSCRIPTEN_NODE_PATH /usr/share/nodejs CACHE PATH
    "Node modules that emcc's optimiser needs (Debian: node-acorn)")
set(CMAKE_CXX_LINKER_LAUNCHER
    ${CMAKE_COMMAND} -E env NODE_PATH=${NUMORA_EMSCRIPTEN_NODE_PATH})
set_target_properties(numora numora-seed PROPERTIES
  CXX_LINKER_LAUNCHER "${CMAKE_CXX_LINKER_LAUNCHER}")

# Memory: the run needs well under a megabyte beyond its 64 KiB output
# buffer, so the heap may grow but never far.
#
# Large functions with one caller stay functions of their own. V8 (node,
# chromium) runs a WebAssembly function first as quickly made baseline code,
# and its optimised code takes over only at the function's next call, never
# inside a loop that is running. emcc's optimiser inlines every function
# that has one caller, and so put the loop over the numbers of a round into
# main(), which is called once: a run of 10^8 numbers took 23 more
# instructions a number (141 against 118) in code that was never optimised.
# Kept apart, the round's writer is called once a round and is optimised
# after the first few rounds. The limit is in binaryen's measure of size:
# the writer is several times larger, while small helpers with one caller
# are still inlined.
set(numora_web_link_options
  -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=256MB
  -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=100)

target_link_options(numora PRIVATE ${numora_web_link_options}
  -sENVIRONMENT=node)
# numora-seed.js: numora-seed for node, hashing with node's crypto module.
target_link_options(numora-seed PRIVATE ${numora_web_link_options}
  -sENVIRONMENT=node)

# The page's worker: the core behind a few C functions (page_run-web.cc),
# as a factory function that the worker calls.
add_executable(numora-page platform/page_run-web.cc)
target_link_libraries(numora-page PRIVATE numora_core)
target_link_options(numora-page PRIVATE ${numora_web_link_options}
  -sENVIRONMENT=worker -sMODULARIZE=1 -sEXPORT_NAME=createNumoraCore
  -sDYNAMIC_EXECUTION=0
  "-sEXPORTED_FUNCTIONS=['_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['HEAPU8','HEAPU32','stringToUTF8','lengthBytesUTF8','UTF8ToString']")

# The scripts in their one order, index.html's, and what each needs, as
# web/script_order.mjs reads them: the page's, worker.js's, and those of
# numora-check.js. Configure runs again when index.html or a script (whose
# header names what it needs) changes.
find_program(NUMORA_NODE node REQUIRED)
function(numora_web_scripts variable)
  execute_process(
    COMMAND ${NUMORA_NODE} ${PROJECT_SOURCE_DIR}/web/script_order.mjs ${ARGN}
    OUTPUT_VARIABLE scripts RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "web/script_order.mjs ${ARGN}: ${error}")
  endif()
  string(STRIP "${scripts}" scripts)
  string(REPLACE "\n" ";" scripts "${scripts}")
  set(${variable} ${scripts} PARENT_SCOPE)
endfunction()
file(GLOB numora_web_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/web/*.js)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/web/index.html ${numora_web_sources})
numora_web_scripts(numora_page_scripts page)
numora_web_scripts(numora_worker_scripts worker)
list(TRANSFORM numora_worker_scripts PREPEND ${PROJECT_SOURCE_DIR}/web/)

# The page itself: its files copied beside worker.js, the worker's core and
# scripts wrapped in a function so that the page can start it as a worker
# from a Blob (a page opened from disk may not start a worker from a file).
# The scripts the build makes (worker.js, build_info.js, curves.js, csv.js,
# qr.js) are not in the sources.
set(numora_page_files index.html style.css LICENSE README.txt)
# The entrants' guides to checking a draw, one a language, which the page
# links to in the language it is shown in.
file(GLOB numora_guides RELATIVE ${PROJECT_SOURCE_DIR}/web CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/web/how_to_check_*.html)
list(APPEND numora_page_files guide.css ${numora_guides})
foreach(script IN LISTS numora_page_scripts)
  if(EXISTS ${PROJECT_SOURCE_DIR}/web/${script})
    list(APPEND numora_page_files ${script})
  endif()
endforeach()
set(numora_web_dir ${PROJECT_BINARY_DIR}/web)
add_custom_command(
  OUTPUT ${numora_web_dir}/worker.js
  COMMAND ${CMAKE_COMMAND} -DCORE=$<TARGET_FILE:numora-page>
          "-DSCRIPTS=${numora_worker_scripts}"
          -DOUT=${numora_web_dir}/worker.js
          -P ${PROJECT_SOURCE_DIR}/cmake/web_core.cmake
  DEPENDS numora-page ${numora_worker_scripts}
          ${PROJECT_SOURCE_DIR}/cmake/web_core.cmake
  VERBATIM)
# The page's public address: a page opened from disk makes its share links
# to it, so that others can open them. Without one, such a page says that
# its link works only on the computer it is on.
set(NUMORA_WEB_URL "" CACHE STRING
    "Public address of the page (https://...), for links made from disk")
if(NOT NUMORA_WEB_URL STREQUAL "" AND
   NOT NUMORA_WEB_URL MATCHES "^https?://[^ \"'<>\\]+$")
  message(FATAL_ERROR "NUMORA_WEB_URL must be an http:// or https:// "
          "address without spaces or quotes, not '${NUMORA_WEB_URL}'")
endif()
if(NUMORA_WEB_URL STREQUAL "")
  set(numora_web_address null)
else()
  set(numora_web_address "'${NUMORA_WEB_URL}'")
endif()
file(CONFIGURE OUTPUT ${numora_web_dir}/build_info.js CONTENT
  "// Made by the build: the version, and the page's public address
// (NUMORA_WEB_URL).
'use strict';
var Numora = globalThis.Numora || {};
globalThis.Numora = Numora;
Numora.version = '@PROJECT_VERSION@';
Numora.webAddress = @numora_web_address@;
" @ONLY)
# The web build's npm packages, at the versions pinned by
# web/package-lock.json: @noble/curves, Papa Parse and qrcode-generator,
# which curves.js, csv.js and qr.js below are bundled from, and esbuild, which bundles them;
# Playwright and axe-core, for the page's tests (tests/CMakeLists.txt). They
# go into the build tree, never into the sources: web-npm/node_modules,
# above the copies of the tests' scripts, where node looks for them. npm ci
# runs again only when the lock file has changed (it writes
# node_modules/.package-lock.json last), and runs no package's install
# script: esbuild works without its own.
find_program(NUMORA_NPM npm REQUIRED)
set(numora_npm_dir ${PROJECT_BINARY_DIR}/web-npm)
set(numora_npm_installed ${numora_npm_dir}/node_modules/.package-lock.json)
file(MAKE_DIRECTORY ${numora_npm_dir})
add_custom_command(OUTPUT ${numora_npm_installed}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/package.json
          ${PROJECT_SOURCE_DIR}/web/package-lock.json ${numora_npm_dir}
  COMMAND ${NUMORA_NPM} ci --ignore-scripts --no-audit --no-fund
  DEPENDS ${PROJECT_SOURCE_DIR}/web/package.json
          ${PROJECT_SOURCE_DIR}/web/package-lock.json
  BYPRODUCTS ${numora_npm_dir}/package.json ${numora_npm_dir}/package-lock.json
  WORKING_DIRECTORY ${numora_npm_dir}
  VERBATIM)

# A bundle of npm packages as one plain script defining a global, since a
# page opened from disk may load no ES module, and the page fetches
# nothing from elsewhere. esbuild finds the packages through NODE_PATH, as
# the entry lies in the sources.
function(numora_web_bundle name entry global)
  add_custom_command(OUTPUT ${numora_web_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${numora_npm_dir}/node_modules
            ${NUMORA_NODE} ${numora_npm_dir}/node_modules/esbuild/bin/esbuild
            ${PROJECT_SOURCE_DIR}/web/${entry}
            --bundle --format=iife --global-name=${global} --minify
            --target=es2020 --legal-comments=eof --log-level=warning
            --outfile=${numora_web_dir}/${name}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${entry} ${numora_npm_installed}
    VERBATIM)
endfunction()

# curves.js: the check of a drand round's BLS signature (the part of
# @noble/curves that web/curves_entry.mjs uses).
numora_web_bundle(curves.js curves_entry.mjs NumoraCurves)
# csv.js: Papa Parse, which reads the spreadsheets that lists of entrants
# are imported from. A bundle of its own, since numora-check.js is made
# from curves.js and reads no spreadsheet.
numora_web_bundle(csv.js csv_entry.mjs NumoraCsv)
# qr.js: qrcode-generator, which gives the winners sheet the QR code of
# its check link. A bundle of its own, as the check needs none of it.
numora_web_bundle(qr.js qr_entry.mjs NumoraQr)

# numora-check.js: the page's check of a draw's record for node, beside
# numora.js, which it runs to draw again. It holds every language's record
# table, texts_<code>_record.js as index.html loads them, since a record
# is made again in its own language whatever language the check answers
# in: a language's tables are added in index.html alone, and so come to
# the page, its zip and numora-check.js at once.
set(numora_check_js ${PROJECT_BINARY_DIR}/numora-check.js)
set(numora_record_tables ${numora_page_scripts})
list(FILTER numora_record_tables INCLUDE REGEX "^texts_.+_record[.]js$")
numora_web_scripts(numora_check_scripts for record_check.js check_console.js
  ${numora_record_tables})
list(REMOVE_ITEM numora_check_scripts curves.js)
list(TRANSFORM numora_check_scripts PREPEND ${PROJECT_SOURCE_DIR}/web/)
add_custom_command(OUTPUT ${numora_check_js}
  COMMAND ${CMAKE_COMMAND} "-DSCRIPTS=${numora_check_scripts}"
          -DCURVES=${numora_web_dir}/curves.js -DVERSION=${PROJECT_VERSION}
          -DOUT=${numora_check_js} -P ${PROJECT_SOURCE_DIR}/cmake/web_check.cmake
  DEPENDS ${numora_web_dir}/curves.js ${numora_check_scripts}
          ${PROJECT_SOURCE_DIR}/cmake/web_check.cmake
  VERBATIM)
add_custom_target(numora_check_js ALL DEPENDS ${numora_check_js})

set(numora_page_outputs ${numora_web_dir}/worker.js ${numora_web_dir}/curves.js
  ${numora_web_dir}/csv.js ${numora_web_dir}/qr.js)
foreach(file IN LISTS numora_page_files)
  if(file STREQUAL "LICENSE")
    set(source ${PROJECT_SOURCE_DIR}/LICENSE)
    set(target ${numora_web_dir}/LICENSE.txt)
  else()
    set(source ${PROJECT_SOURCE_DIR}/web/${file})
    set(target ${numora_web_dir}/${file})
  endif()
  add_custom_command(OUTPUT ${target}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${target}
    DEPENDS ${source} VERBATIM)
  list(APPEND numora_page_outputs ${target})
endforeach()
add_custom_target(numora_web_page ALL DEPENDS ${numora_page_outputs})

# numora-web-<version>.zip: the page's folder, to unpack and open or host,
# with numora.js, numora-seed.js and numora-check.js beside index.html, so
# that anyone with node can check a draw and its seed from a console (the
# zip's README.txt says how).
set(numora_web_zip ${PROJECT_BINARY_DIR}/numora-web-${PROJECT_VERSION}.zip)
add_custom_command(OUTPUT ${numora_web_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf numora-web-${PROJECT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E copy_directory web numora-web-${PROJECT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:numora>
          numora-web-${PROJECT_VERSION}/numora.js
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:numora-seed>
          numora-web-${PROJECT_VERSION}/numora-seed.js
  COMMAND ${CMAKE_COMMAND} -E copy ${numora_check_js}
          numora-web-${PROJECT_VERSION}/numora-check.js
  COMMAND ${CMAKE_COMMAND} -E tar cf ${numora_web_zip} --format=zip
          numora-web-${PROJECT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E rm -rf numora-web-${PROJECT_VERSION}
  DEPENDS ${numora_page_outputs} ${numora_check_js} numora numora-seed
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  VERBATIM)
add_custom_target(numora_web_zip ALL DEPENDS ${numora_web_zip})
