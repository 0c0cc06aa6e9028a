# The libraries a Windows program loads, copied beside it so that it runs from its folder:
# those it imports, found by following the imports of the program and its plugins
# (cmake/copy_imports.cmake), the Qt plugins it loads by name, and Qt's Russian texts in
# translations\ (app/qt_texts.h).
get_target_property(physcalc_qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(physcalc_qt_bin ${physcalc_qt_core} DIRECTORY)
get_filename_component(physcalc_qt_plugins ${physcalc_qt_bin}/../plugins ABSOLUTE)
get_target_property(physcalc_jpeg_dll libjpeg-turbo::jpeg IMPORTED_LOCATION_RELEASE)
get_filename_component(physcalc_jpeg_bin ${physcalc_jpeg_dll} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
                OUTPUT_VARIABLE physcalc_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(physcalc_gcc_runtime ${physcalc_libgcc} DIRECTORY)
set(PHYSCALC_WINDOWS_LIBRARY_DIRS
    ${physcalc_qt_bin} ${physcalc_jpeg_bin} ${physcalc_gcc_runtime} /usr/x86_64-w64-mingw32/lib)
find_program(PHYSCALC_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
# Debian's, of the Qt version the Windows libraries are built from (qt6-translations-l10n):
# a .qm file is the same on every platform, and the Windows Qt is built without its
# translations.
find_file(PHYSCALC_QT_RUSSIAN qtbase_ru.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# physcalc_windows_runtime(TARGET PLUGINS plugin...): after each build of the target, the
# plugins ("platforms/qwindows") in its folder, every library that it or they import and
# Qt's Russian texts.
function(physcalc_windows_runtime target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PLUGINS")
  set(plugins)
  foreach(plugin IN LISTS arg_PLUGINS)
    list(APPEND plugins ${physcalc_qt_plugins}/${plugin}.dll)
  endforeach()
  list(JOIN plugins "|" plugins)
  list(JOIN PHYSCALC_WINDOWS_LIBRARY_DIRS "|" directories)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DPLUGINS=${plugins}
            -DDIRECTORIES=${directories} -DOBJDUMP=${PHYSCALC_OBJDUMP}
            -DTRANSLATIONS=${PHYSCALC_QT_RUSSIAN}
            -P ${PROJECT_SOURCE_DIR}/cmake/copy_imports.cmake
    VERBATIM)
endfunction()
