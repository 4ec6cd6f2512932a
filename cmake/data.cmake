# Data files live in the repository as UTF-8 with LF line ends; the program
# reads CP866 with CR LF, so the build converts them into share/vedo.
set(VEDO_DATA_DIR ${CMAKE_BINARY_DIR}/share/vedo)
file(GLOB VEDO_DATA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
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
add_custom_target(vedo_data ALL DEPENDS ${VEDO_STAGED_DATA})
install(DIRECTORY ${VEDO_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vedo OPTIONAL)
