# The manual pages, compressed as Debian keeps them and installed with the
# program.
set(VEDO_MAN_PAGES)
foreach(page vedo.6 vedohelp.1)
  string(REGEX REPLACE "^.*\\." "" section ${page})
  set(packed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/man/${page} ${packed}
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page}
    VERBATIM)
  install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  list(APPEND VEDO_MAN_PAGES ${packed})
endforeach()
add_custom_target(vedo_man ALL DEPENDS ${VEDO_MAN_PAGES})
