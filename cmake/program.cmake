# The programs carry the C++ runtime in themselves, only the parts of it
# they use: they then need nothing beyond the C library and ncurses, and
# the pages of a shared libstdc++ that they never touch are not loaded and
# counted against them (a third less memory in the menu). Sanitizer and
# fuzz builds keep the shared runtime their instrumentation expects.
set(VEDO_LEAN_PROGRAMS OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT VEDO_SANITIZE AND NOT VEDO_FUZZ)
  set(VEDO_LEAN_PROGRAMS ON)
  add_compile_options(-ffunction-sections -fdata-sections)
endif()

function(vedo_program target)
  if(VEDO_LEAN_PROGRAMS)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc LINKER:--gc-sections)
  endif()
endfunction()
