# The hardening Debian builds its packages with (dpkg-buildflags): checked
# string and memory functions where the optimiser can see the sizes, a guard
# on the stack of functions with arrays, the relocations made read-only
# before the program starts, and position-independent programs. The fuzz
# build and the web page have instrumentation and a linker of their own.
if(NOT EMSCRIPTEN AND NOT VEDO_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  # Without optimisation the checks have nothing to work with, and the C
  # library warns so.
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT VEDO_SANITIZE)
    add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  endif()
endif()
