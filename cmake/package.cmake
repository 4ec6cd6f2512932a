# `make deb`: a Debian package built by CPack from the install rules — the
# program and vedohelp in /usr/bin, the texts and the help file in
# /usr/share/vedo, the manual pages, the copyright and the changelog in
# /usr/share/doc/vedo — with the dependencies that dpkg-shlibdeps finds in
# the binaries, as lintian expects a package to be.
set(VEDO_DEB_MAINTAINER "" CACHE STRING
    "The package's maintainer, \"Name <address>\"; empty: as tools/deb_maintainer.sh finds one")
set(VEDO_DEB_REVISION 1)
# The day the version was made, for the changelog.
set(VEDO_RELEASE_DATE "Fri, 25 Dec 2026 00:00:00 +0000")

set(maintainer "${VEDO_DEB_MAINTAINER}")
if(maintainer STREQUAL "")
  execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/tools/deb_maintainer.sh
                  OUTPUT_VARIABLE maintainer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vedo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VEDO_DEB_REVISION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch-typing tutor for Russian and English in a terminal")
# The summary is the first line of the package's description; this the rest.
set(CPACK_PACKAGE_DESCRIPTION
    "VEDO teaches blind typing on an 80 x 25 colour text screen: exercises\n"
    "graded by keyboard row, a sample pane with a moving marker, a keyboard\n"
    "picture, per-letter error counts, speed and points, an error chart, a\n"
    "results register and a hypertext help viewer. Menus, help and texts are\n"
    "in Russian, and English exercises come with it.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# The licence in Debian's machine-readable copyright format, and the
# changelog of this version, compressed as Debian keeps it.
set(doc_dir ${CMAKE_BINARY_DIR}/doc)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
file(WRITE ${doc_dir}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: vedo\n"
     "\n"
     "Files: *\n"
     "Copyright: 2027 the VEDO authors\n"
     "License: Expat\n"
     " ${licence}\n")
file(WRITE ${doc_dir}/changelog.Debian
     "vedo (${PROJECT_VERSION}-${VEDO_DEB_REVISION}) unstable; urgency=medium\n"
     "\n"
     "  * Version ${PROJECT_VERSION}.\n"
     "\n"
     " -- ${maintainer}  ${VEDO_RELEASE_DATE}\n")
add_custom_command(
  OUTPUT ${doc_dir}/changelog.Debian.gz
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${doc_dir}/changelog.Debian ${doc_dir}/changelog.Debian.gz
  DEPENDS ${doc_dir}/changelog.Debian
  VERBATIM)
add_custom_target(vedo_package_docs ALL DEPENDS ${doc_dir}/changelog.Debian.gz)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vedo)
# The package is made by `make deb` from the source, not uploaded to Debian,
# so its first changelog entry has no bug (no "intent to package") to close.
file(WRITE ${doc_dir}/lintian-overrides
     "# Built from the source by make deb, not uploaded to Debian: no ITP bug to close.\n"
     "vedo: initial-upload-closes-no-bugs\n")
install(FILES ${doc_dir}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME vedo)

# The installed programs lose what only the compiler's version says
# (.comment), as Debian's own packages do; after their install rules, and
# after CPack's strip.
install(CODE "
  foreach(program vedo vedohelp)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"objcopy could not remove .comment from \${program}\")
    endif()
  endforeach()")
include(CPack)
