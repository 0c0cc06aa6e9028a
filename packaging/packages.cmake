# The Debian and the RPM package, both made of the install rules by one cpack run.
set(CPACK_GENERATOR DEB RPM)
set(CPACK_PACKAGE_NAME physcalc)
set(CPACK_PACKAGE_VENDOR "The physcalc developers")
set(CPACK_PACKAGE_CONTACT "The physcalc developers <physcalc@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://physcalc.github.io/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator of school physics formulas (in Russian)")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_BINARY_DIR}/description.txt)
# Read here as well: cpack's own reading escapes the text for XML ("Ohm&apos;s").
file(READ ${CPACK_PACKAGE_DESCRIPTION_FILE} CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cpack_per_generator.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries' packages (Qt 6, libjpeg62-turbo, libxcb1) come from dpkg-shlibdeps; the
# fonts the program asks for by name and Qt's Russian texts are not linked, so they are
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
# Without it Qt runs in a Wayland session through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The program stripped, its debug symbols in physcalc-dbgsym.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/rpm-changelog)
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${CPACK_PACKAGE_CONTACT}")
# The folders the files go into belong to the system and the icon theme: the package owns
# only its files and its documents' folder.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo
    /usr/share/man /usr/share/man/man1 /usr/share/man/ru /usr/share/man/ru/man1
    /usr/share/icons /usr/share/icons/hicolor
    /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
       /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
# The libraries come from rpmbuild's dependency generator; the fonts by the names that RPM's
# font packages provide, Qt's Russian texts by Fedora's package of Qt's translations.
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
set(CPACK_RPM_PACKAGE_REQUIRES
    "font(liberationsans), font(liberationsansnarrow), font(dejavusans), qt6-qttranslations")

include(CPack)
