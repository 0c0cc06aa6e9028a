# physcalc_registered_dialogs(VAR): the numbers N of the lines PHYSCALC_DIALOG(N) of
# tables/registry.def, in order, as the preprocessor reads them: blanks may lead a line.
function(physcalc_registered_dialogs var)
  set(registry ${PROJECT_SOURCE_DIR}/formulas/tables/registry.def)
  file(STRINGS ${registry} lines REGEX "^[ \t]*PHYSCALC_DIALOG\\(")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${registry})
  set(numbers)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*PHYSCALC_DIALOG\\(([0-9]+)\\).*" "\\1" number "${line}")
    list(APPEND numbers ${number})
  endforeach()
  set(${var} ${numbers} PARENT_SCOPE)
endfunction()
