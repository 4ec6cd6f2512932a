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
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "-sASYNCIFY_IMPORTS=['PageWaitForEvent','PageSyncFiles','PageLoadFiles','PageLockFile']"
  # The end of the program reaches the page (Module.onExit).
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16MB
  -sFORCE_FILESYSTEM=1
  "--preload-file=${web_data}@/vedo/share/vedo")

# The page, its scripts and the fonts converted from the Terminus fonts: one
# file of glyphs a cell size, of which the page fetches the one it draws in.
set(font_dir /usr/share/fonts/X11/misc)
set(font_heights 12 14 16 20 22 24 28 32)
set(font_cells 6x12 8x14 8x16 10x20 11x22 12x24 14x28 16x32)
set(font_files ${CMAKE_BINARY_DIR}/font.js)
foreach(cell ${font_cells})
  list(APPEND font_files ${CMAKE_BINARY_DIR}/font-${cell}.bin)
endforeach()
add_custom_command(
  OUTPUT ${font_files}
  COMMAND ${VEDO_NATIVE_BUILD}/bin/glyph_table > ${CMAKE_BINARY_DIR}/glyph_table.txt
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/webfont/make_font.py ${CMAKE_BINARY_DIR}/glyph_table.txt
          ${font_dir} ${CMAKE_BINARY_DIR} ${font_heights}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/webfont/make_font.py ${VEDO_NATIVE_BUILD}/bin/glyph_table)
set(page_files)
set(page_sources index.html page.js screen_size.js screen_draw.js screen_text.js storage.js
    lifecycle.js russian_keys.js life.css manifest.webmanifest)
foreach(name ${page_sources})
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_page}/${name} ${CMAKE_BINARY_DIR}/${name}
    DEPENDS ${web_page}/${name})
  list(APPEND page_files ${CMAKE_BINARY_DIR}/${name})
endforeach()
# The icon, drawn from the font.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/webpage/make_icon.py ${CMAKE_BINARY_DIR}/font-8x16.bin
          ${CMAKE_BINARY_DIR}/icon 192 512
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/webpage/make_icon.py ${CMAKE_BINARY_DIR}/font-8x16.bin)
add_custom_target(vedo_page ALL DEPENDS ${font_files} ${page_files}
  ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png)

# Once everything is built: the service worker stamped with the build's
# version, the list of the page's files, and their gzip copies.
set(font_served font.js)
foreach(cell ${font_cells})
  list(APPEND font_served font-${cell}.bin)
endforeach()
set(page_served ${page_sources} ${font_served} icon-192.png icon-512.png vedo.js vedo.wasm vedo.data)
add_custom_target(vedo_page_finish ALL
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/webpage/finish_page.py ${CMAKE_BINARY_DIR}
          ${web_page}/service_worker.js ${page_served}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/webpage/finish_page.py ${web_page}/service_worker.js
  BYPRODUCTS ${CMAKE_BINARY_DIR}/service_worker.js ${CMAKE_BINARY_DIR}/page-files.txt
  VERBATIM)
add_dependencies(vedo_page_finish vedo vedo_page)
