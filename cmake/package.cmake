# `make deb`: a Debian package built by CPack from the install rules — the
# program and vedohelp in /usr/bin, the texts and the help file in
# /usr/share/vedo, the manual pages — with the dependencies that
# dpkg-shlibdeps finds in the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vedo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_CONTACT "VEDO developers <vedo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch-typing tutor for Russian and English in a terminal")
# The summary is the first line of the package's description; this the rest.
set(CPACK_PACKAGE_DESCRIPTION
    "VEDO teaches blind typing on an 80 x 25 colour text screen: exercises\n"
    "graded by keyboard row, a sample pane with a moving marker, a keyboard\n"
    "picture, per-letter error counts, speed and points, an error chart, a\n"
    "results register and a hypertext help viewer. Menus, help and texts are\n"
    "in Russian, and English exercises come with it.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
