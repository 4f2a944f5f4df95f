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
set(numora_web_link_options
  -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=256MB)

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

# The page itself: its files copied beside the worker's core, which is
# wrapped in a function so that the page can start it as a worker from a
# Blob (a page opened from disk may not start a worker from a file).
set(numora_page_files index.html style.css page.js command_line.js
  result_view.js LICENSE README.txt)
set(numora_web_dir ${PROJECT_BINARY_DIR}/web)
add_custom_command(
  OUTPUT ${numora_web_dir}/worker.js
  COMMAND ${CMAKE_COMMAND} -DCORE=$<TARGET_FILE:numora-page>
          -DWORKER=${PROJECT_SOURCE_DIR}/web/draw_worker.js
          -DOUT=${numora_web_dir}/worker.js
          -P ${PROJECT_SOURCE_DIR}/cmake/web_core.cmake
  DEPENDS numora-page ${PROJECT_SOURCE_DIR}/web/draw_worker.js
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
file(CONFIGURE OUTPUT ${numora_web_dir}/web_address.js CONTENT
  "// Made by the build: the page's public address (NUMORA_WEB_URL).
'use strict';
var Numora = window.Numora || {};
window.Numora = Numora;
Numora.webAddress = @numora_web_address@;
" @ONLY)
set(numora_page_outputs ${numora_web_dir}/worker.js)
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
# with numora.js and numora-seed.js beside index.html, so that anyone with
# node can check a draw and its seed from a console (the zip's README.txt
# says how).
set(numora_web_zip ${PROJECT_BINARY_DIR}/numora-web-${PROJECT_VERSION}.zip)
add_custom_command(OUTPUT ${numora_web_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf numora-web-${PROJECT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E copy_directory web numora-web-${PROJECT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:numora>
          numora-web-${PROJECT_VERSION}/numora.js
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:numora-seed>
          numora-web-${PROJECT_VERSION}/numora-seed.js
  COMMAND ${CMAKE_COMMAND} -E tar cf ${numora_web_zip} --format=zip
          numora-web-${PROJECT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E rm -rf numora-web-${PROJECT_VERSION}
  DEPENDS ${numora_page_outputs} numora numora-seed
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  VERBATIM)
add_custom_target(numora_web_zip ALL DEPENDS ${numora_web_zip})

# GoogleTest, which the tests compile for the web, without threads.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
