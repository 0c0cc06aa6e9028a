# The Debian package, made of the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME physcalc)
set(CPACK_PACKAGE_VENDOR "The physcalc developers")
set(CPACK_PACKAGE_CONTACT "The physcalc developers <physcalc@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://physcalc.github.io/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator of school physics formulas (in Russian)")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/description.txt)
# Read here as well: cpack's own reading escapes the text for XML ("Ohm&apos;s").
file(READ ${CPACK_PACKAGE_DESCRIPTION_FILE} CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cpack_per_generator.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries' packages (Qt 6, libjpeg62-turbo, libxcb1) come from dpkg-shlibdeps; the
# fonts the program asks for by name are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Without it Qt runs in a Wayland session through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The program stripped, its debug symbols in physcalc-dbgsym.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

include(CPack)
