# The formulas of the registered dialogs, read from their tables (each table's ".caption"
# and ".formula"), in registry order, for the texts that list them:
#   FORMULAS_TEXT  " * Закон Ома" a line, for the package description
#   FORMULAS_XML   "<li>Закон Ома: I = U/R</li>" a line, for the AppStream metadata
#   FORMULAS_MAN   ".IP \(bu 2" and "Закон Ома: I = U/R" a formula, for the manual pages,
#                  a blank line above the first and none between the others (".PD 0" after
#                  the first, ".PD" after the last)
include(${PROJECT_SOURCE_DIR}/formulas/registry.cmake)
physcalc_registered_dialogs(registered)
set(text_lines)
set(xml_lines)
set(man_lines)
foreach(number IN LISTS registered)
  set(table ${PROJECT_SOURCE_DIR}/formulas/tables/unit${number}.cpp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(READ ${table} source)
  foreach(field caption formula)
    if(NOT source MATCHES "\\.${field} = \"([^\"]*)\"")
      message(FATAL_ERROR "${table}: no .${field} = \"…\" to list the formula by")
    endif()
    set(${field} "${CMAKE_MATCH_1}")
  endforeach()
  # Captions alone: lintian takes the current's "I" in a formula for the first person.
  list(APPEND text_lines " * ${caption}")
  list(APPEND xml_lines "      <li>${caption}: ${formula}</li>")
  list(APPEND man_lines ".IP \\(bu 2" "${caption}: ${formula}")
endforeach()
string(JOIN "\n" FORMULAS_TEXT ${text_lines})
string(JOIN "\n" FORMULAS_XML ${xml_lines})
list(INSERT man_lines 2 ".PD 0")
string(JOIN "\n" FORMULAS_MAN ${man_lines} ".PD")
