# Read by cpack once for each generator: what only one kind of package gets.
if(CPACK_GENERATOR STREQUAL "DEB")
  # lintian's overrides of its tags, each with its reason, where lintian reads them.
  set(CPACK_INSTALLED_DIRECTORIES ${CMAKE_CURRENT_LIST_DIR}/lintian /usr/share/lintian/overrides)
elseif(CPACK_GENERATOR STREQUAL "RPM")
  # The .deb's program is stripped as its debug symbols go to physcalc-dbgsym.
  set(CPACK_STRIP_FILES ON)
endif()
