# Data files live in the repository as UTF-8 with LF line ends; the program
# reads CP866 with CR LF, so the build converts them into share/vedo.
# Folders (data/help among them) are not data files of their own.
set(VEDO_DATA_DIR ${CMAKE_BINARY_DIR}/share/vedo)
file(GLOB VEDO_DATA_SOURCES LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(VEDO_STAGED_DATA)
foreach(source ${VEDO_DATA_SOURCES})
  get_filename_component(name ${source} NAME)
  set(staged ${VEDO_DATA_DIR}/${name})
  add_custom_command(
    OUTPUT ${staged}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEDO_DATA_DIR}
    COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/to-cp866.sh ${source} ${staged}
    DEPENDS ${source} ${CMAKE_SOURCE_DIR}/cmake/to-cp866.sh
    VERBATIM)
  list(APPEND VEDO_STAGED_DATA ${staged})
endforeach()

# The help source, when there is one, is compiled into the help file; the
# glob notices it when it comes.
file(GLOB VEDO_HELP_SOURCE CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/help/vedo.help)
if(VEDO_HELP_SOURCE)
  set(help_file ${VEDO_DATA_DIR}/vedo.HLP)
  add_custom_command(
    OUTPUT ${help_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEDO_DATA_DIR}
    COMMAND vedohelp compile ${VEDO_HELP_SOURCE} ${help_file}
    DEPENDS ${VEDO_HELP_SOURCE} vedohelp
    VERBATIM)
  list(APPEND VEDO_STAGED_DATA ${help_file})
endif()
add_custom_target(vedo_data ALL DEPENDS ${VEDO_STAGED_DATA})
install(DIRECTORY ${VEDO_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vedo OPTIONAL)
