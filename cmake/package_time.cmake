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
