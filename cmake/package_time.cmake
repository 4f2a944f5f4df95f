# Read by cpack before it builds any package. Every time stamp in a package
# (archive members, compressed headers, the times of the files) comes from
# SOURCE_DATE_EPOCH. When the caller has not set it, it is the time of the
# last commit, or outside a git checkout the date of the newest release in
# CHANGELOG.md, so that the same sources always give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(numora_epoch "")
  if(CPACK_NUMORA_GIT)
    execute_process(
      COMMAND "${CPACK_NUMORA_GIT}" -C "${CPACK_NUMORA_SOURCE_DIR}"
              log -1 --format=%ct
      OUTPUT_VARIABLE numora_epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
  endif()
  if(NOT numora_epoch MATCHES "^[0-9]+$")
    include("${CPACK_NUMORA_SOURCE_DIR}/cmake/changelog.cmake")
    numora_newest_release("${CPACK_NUMORA_SOURCE_DIR}/CHANGELOG.md"
                          numora_version numora_epoch)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${numora_epoch}")
endif()

# numora-static carries parts of other packages inside itself: libstdc++ and
# libgcc always, and the C library too when it is fully static. Debian asks
# such a package to name, in Built-Using, the source packages they came from
# at the versions that went in. They are found from the very files this
# compiler links, through dpkg, when the package is made.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(numora_static_parts libstdc++.a libgcc.a libgcc_eh.a)
  if(CPACK_NUMORA_FULLY_STATIC)
    list(APPEND numora_static_parts libc.a)
  endif()
  set(numora_built_using)
  foreach(part IN LISTS numora_static_parts)
    execute_process(
      COMMAND "${CPACK_NUMORA_CXX_COMPILER}" -print-file-name=${part}
      OUTPUT_VARIABLE part_path OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    # Resolves "..", not links: dpkg knows each file by its packaged path.
    get_filename_component(part_path "${part_path}" ABSOLUTE)
    execute_process(
      COMMAND dpkg-query --search "${part_path}"
      OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
    # "libc6-dev:amd64: /usr/lib/x86_64-linux-gnu/libc.a"
    if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^,: ]+(:[a-z0-9]+)?): ")
      message(FATAL_ERROR "No installed package holds ${part_path}, which "
        "numora-static links; the package could not name it in Built-Using")
    endif()
    execute_process(
      COMMAND dpkg-query --show
              "--showformat=\${source:Package} (= \${source:Version})"
              "${CMAKE_MATCH_1}"
      OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND numora_built_using "${source}")
  endforeach()
  list(REMOVE_DUPLICATES numora_built_using)
  list(SORT numora_built_using)
  # For the copyright file, which says the same in words.
  set(CPACK_NUMORA_BUILT_USING "${numora_built_using}")
  list(JOIN numora_built_using ", " numora_built_using)
  # CPack (CMake 3.25) has no variable for this field, and writes each
  # field's value as it is given, so the field rides on the line after the
  # Source field's value (the source package is numora itself).
  set(CPACK_DEBIAN_PACKAGE_SOURCE
      "${CPACK_PACKAGE_NAME}\nBuilt-Using: ${numora_built_using}")
endif()
