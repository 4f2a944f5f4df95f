# What `cmake --install` and the package put on a system: the programs and
# their manual pages. Tests and developer tools stay in the build tree.
include(GNUInstallDirs)

install(TARGETS numora numora-static numora-seed RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages are installed compressed, as man(1) and Debian expect; -n
# keeps the name and time out of the gzip header, so a rebuild gives the
# same bytes.
find_program(NUMORA_GZIP gzip REQUIRED)
set(numora_man_pages numora.1 numora-static.1 numora-seed.1)
set(numora_compressed_pages)
foreach(page IN LISTS numora_man_pages)
  set(compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${NUMORA_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/man/${page} > ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}
    COMMENT "Compressing manual page ${page}"
    VERBATIM)
  list(APPEND numora_compressed_pages ${compressed})
endforeach()
add_custom_target(numora_man_pages ALL DEPENDS ${numora_compressed_pages})
install(FILES ${numora_compressed_pages}
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
