# The texts of the Windows zip, written with CR LF line ends:
#   README.txt               for Windows users, from windows_readme.txt.in
#   numora.txt,              the manual pages as plain text, for readers
#   numora-seed.txt          without man
#   LICENSE.txt              the project's licence
#   THIRD-PARTY-NOTICES.txt  the licences of the compiler's runtime, which
#                            the zip ships as DLLs and linked into the
#                            programs
# The notices are those of the Debian packages the runtime came from on the
# build machine, read from their copyright files when the zip's files are
# built. Included by windows_package.cmake, after numora_compiler_file and
# numora_runtime_dlls.
set(numora_texts_dir ${PROJECT_BINARY_DIR}/windows-texts)
file(MAKE_DIRECTORY ${numora_texts_dir})

# Writes `output` from the files that follow it, each line ending in CR LF.
function(numora_windows_text output)
  list(JOIN ARGN "|" inputs)
  get_filename_component(name ${output} NAME)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -D OUTPUT=${output} -D INPUTS=${inputs}
            -P ${PROJECT_SOURCE_DIR}/cmake/windows_text.cmake
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/windows_text.cmake
    COMMENT "Writing ${name} for the Windows package"
    VERBATIM)
endfunction()

find_program(NUMORA_DPKG_QUERY dpkg-query)
if(NOT NUMORA_DPKG_QUERY)
  message(FATAL_ERROR "The Windows package takes the licences of the "
          "runtime it ships from the build machine's Debian packages, and "
          "needs dpkg-query to find them")
endif()

# Every file of the runtime that is in the zip or linked into a program:
# the DLLs, the static libraries of numora-static.exe, and the MinGW-w64
# start-up code and C library additions that both programs hold.
set(numora_runtime_parts ${numora_runtime_dlls} libstdc++.a libgcc.a
    libgcc_eh.a libwinpthread.a libmingw32.a libmingwex.a crt2.o)
# The Debian source packages they come from (gcc-mingw-w64, mingw-w64),
# each with the binary packages that installed the parts, and their
# versions.
set(numora_notice_sources)
foreach(part IN LISTS numora_runtime_parts)
  numora_compiler_file(${part} part_path)
  execute_process(
    COMMAND ${NUMORA_DPKG_QUERY} -S ${part_path}
    OUTPUT_VARIABLE owner RESULT_VARIABLE failed
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "No Debian package holds ${part_path}, so the "
            "Windows package cannot name its licence")
  endif()
  # "package: path", or "package, other: path" for a shared file.
  string(REGEX REPLACE "[,:].*" "" package "${owner}")
  execute_process(
    COMMAND ${NUMORA_DPKG_QUERY} -W
            "-f=\${source:Package}|\${Version}" ${package}
    OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "|" ";" source "${source}")
  list(GET source 0 source_name)
  list(GET source 1 version)
  list(APPEND numora_notice_sources ${source_name})
  set(numora_version_${package} ${version})
  list(APPEND numora_packages_${source_name} ${package})
endforeach()
list(REMOVE_DUPLICATES numora_notice_sources)
list(SORT numora_notice_sources)

# Writes a short text into the build tree, touching it only when it
# changes, so that a new configure run does not make the notices again.
function(numora_notice_heading file text)
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
endfunction()

# One part per source package: a heading with its binary packages, then
# their copyright files, each text once (they are usually the same).
string(REPEAT "=" 70 numora_rule)
set(numora_notice_parts ${numora_texts_dir}/notices-summary.txt)
set(numora_notice_list "")
foreach(source_name IN LISTS numora_notice_sources)
  list(REMOVE_DUPLICATES numora_packages_${source_name})
  list(SORT numora_packages_${source_name})
  set(heading "\n\n${numora_rule}\n${source_name}, Debian packages\n")
  foreach(package IN LISTS numora_packages_${source_name})
    set(line "    ${package} ${numora_version_${package}}\n")
    string(APPEND heading "${line}")
    string(APPEND numora_notice_list "${line}")
  endforeach()
  string(APPEND heading "${numora_rule}\n")
  numora_notice_heading(${numora_texts_dir}/notices-${source_name}.txt
                        "${heading}")
  list(APPEND numora_notice_parts
       ${numora_texts_dir}/notices-${source_name}.txt)
  set(texts_seen)
  foreach(package IN LISTS numora_packages_${source_name})
    set(copyright /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${copyright})
      message(FATAL_ERROR "${copyright} is missing: the Windows package "
              "cannot ship what ${package} holds without its licence")
    endif()
    file(SHA256 ${copyright} text_hash)
    if(text_hash IN_LIST texts_seen)
      continue()
    endif()
    list(APPEND texts_seen ${text_hash})
    numora_notice_heading(${numora_texts_dir}/notices-${package}.txt
                          "\nFrom ${copyright}:\n\n")
    list(APPEND numora_notice_parts
         ${numora_texts_dir}/notices-${package}.txt ${copyright})
  endforeach()
endforeach()

set(numora_gpl3 /usr/share/common-licenses/GPL-3)
if(NOT EXISTS ${numora_gpl3})
  message(FATAL_ERROR "${numora_gpl3} is missing: the Windows package "
          "ships libstdc++ and libgcc, whose licence it is")
endif()
numora_notice_heading(${numora_texts_dir}/notices-gpl3.txt
  "\n\n${numora_rule}\nGNU General Public License version 3\n${numora_rule}\n\nFrom ${numora_gpl3}:\n\n")
list(APPEND numora_notice_parts ${numora_texts_dir}/notices-gpl3.txt
     ${numora_gpl3})

configure_file(${CMAKE_CURRENT_LIST_DIR}/windows_notices.txt.in
               ${numora_texts_dir}/notices-summary.txt @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows_readme.txt.in
               ${numora_texts_dir}/README.in.txt @ONLY)

# The manual pages, rendered by groff when they change.
find_program(NUMORA_GROFF groff)
if(NOT NUMORA_GROFF)
  message(FATAL_ERROR "The Windows package holds the manual pages as text, "
          "which groff writes: install groff-base")
endif()
set(numora_manual_texts)
foreach(page numora numora-seed)
  set(rendered ${numora_texts_dir}/${page}.in.txt)
  add_custom_command(
    OUTPUT ${rendered}
    COMMAND ${CMAKE_COMMAND} -D GROFF=${NUMORA_GROFF}
            -D PAGE=${PROJECT_SOURCE_DIR}/man/${page}.1 -D OUTPUT=${rendered}
            -P ${PROJECT_SOURCE_DIR}/cmake/manual_text.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}.1
            ${PROJECT_SOURCE_DIR}/cmake/manual_text.cmake
    COMMENT "Writing the manual page ${page}.1 as text"
    VERBATIM)
  numora_windows_text(${numora_texts_dir}/${page}.txt ${rendered})
  list(APPEND numora_manual_texts ${numora_texts_dir}/${page}.txt)
endforeach()

set(numora_windows_texts
    ${numora_texts_dir}/README.txt
    ${numora_manual_texts}
    ${numora_texts_dir}/LICENSE.txt
    ${numora_texts_dir}/THIRD-PARTY-NOTICES.txt)
numora_windows_text(${numora_texts_dir}/README.txt
                    ${numora_texts_dir}/README.in.txt)
numora_windows_text(${numora_texts_dir}/LICENSE.txt
                    ${PROJECT_SOURCE_DIR}/LICENSE)
numora_windows_text(${numora_texts_dir}/THIRD-PARTY-NOTICES.txt
                    ${numora_notice_parts})
add_custom_target(numora_windows_texts ALL DEPENDS ${numora_windows_texts})
install(FILES ${numora_windows_texts} DESTINATION .)
