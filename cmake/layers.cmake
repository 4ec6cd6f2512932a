# One static library per source folder, linked only downwards:
#   shell -> journal -> exercise -> results -> app -> menu -> toolkit -> platform,
#   help -> toolkit, help -> help/file -> platform, terminal -> platform,
#   web -> platform.
#
# Every library sees, as include root, a staged folder of its own that holds
# only its source folder (a link to it). Linking a library PUBLIC passes its
# root on, so "folder/file.h" resolves only for the library itself and the
# libraries it links: an include against the order fails to compile.
# tools/check_layers.py checks the same order over every include, the
# header-only ones too, and include circles; it runs with every build and
# as the test `layers`.
function(vedo_layer name folder)
  cmake_parse_arguments(LAYER "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${LAYER_SOURCES})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
  endif()
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
endfunction()
