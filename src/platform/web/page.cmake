# The program as a web page (Emscripten): vedo.js and vedo.wasm with the
# data preloaded, the page and its font, all in the build directory itself.
# The data and the glyph table come from a native build (VEDO_NATIVE_BUILD):
# the help compiler and the table are native tools.
set(VEDO_NATIVE_BUILD "" CACHE PATH "a native build of VEDO that has staged the data")
if(NOT EXISTS ${VEDO_NATIVE_BUILD}/share/vedo/vedo.HLP OR NOT EXISTS ${VEDO_NATIVE_BUILD}/bin/glyph_table)
  message(FATAL_ERROR "VEDO_NATIVE_BUILD must be a native build with its data and bin/glyph_table")
endif()
set(web_page ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/page)
set(web_data ${VEDO_NATIVE_BUILD}/share/vedo)

add_executable(vedo web_main.cpp)
target_link_libraries(vedo PRIVATE vedo_shell vedo_web)
set_target_properties(vedo PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
file(GLOB web_data_files CONFIGURE_DEPENDS ${web_data}/*)
set_property(TARGET vedo APPEND PROPERTY LINK_DEPENDS ${web_data_files})
target_link_options(vedo PRIVATE
  # Waits give control back to the browser.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "-sASYNCIFY_IMPORTS=['PageWaitForEvent','PageSyncFiles','PageLoadFiles']"
  # The end of the program reaches the page (Module.onExit).
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16MB
  -lidbfs.js -sFORCE_FILESYSTEM=1
  "--preload-file=${web_data}@/vedo/share/vedo")

# The page, its script and the font converted from the Terminus fonts.
set(font_dir /usr/share/fonts/X11/misc)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/font.js
  COMMAND ${VEDO_NATIVE_BUILD}/bin/glyph_table > ${CMAKE_BINARY_DIR}/glyph_table.txt
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/webfont/make_font.py ${font_dir}/ter-u16n_ibm866.pcf.gz
          ${font_dir}/ter-u16n_unicode.pcf.gz ${CMAKE_BINARY_DIR}/glyph_table.txt
          ${CMAKE_BINARY_DIR}/font.js
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/webfont/make_font.py ${VEDO_NATIVE_BUILD}/bin/glyph_table)
set(page_files)
foreach(name index.html page.js)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_page}/${name} ${CMAKE_BINARY_DIR}/${name}
    DEPENDS ${web_page}/${name})
  list(APPEND page_files ${CMAKE_BINARY_DIR}/${name})
endforeach()
add_custom_target(vedo_page ALL DEPENDS ${CMAKE_BINARY_DIR}/font.js ${page_files})
