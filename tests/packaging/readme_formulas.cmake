# cmake -DREADME=FILE -DEXPECTED=FILE -P readme_formulas.cmake: fails unless the README's
# section "## The formulas" is exactly EXPECTED, the list written from the registry.
file(READ ${README} readme)
file(READ ${EXPECTED} expected)
string(FIND "${readme}" "## The formulas\n\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no section \"## The formulas\"")
endif()
math(EXPR start "${start} + 17")
string(SUBSTRING "${readme}" ${start} -1 rest)
string(FIND "${rest}" "\n## " end)
string(SUBSTRING "${rest}" 0 ${end} listed)
string(STRIP "${listed}" listed)
string(STRIP "${expected}" expected)
if(NOT listed STREQUAL expected)
  file(WRITE ${EXPECTED}.listed "${listed}\n")
  message(FATAL_ERROR "The README's list of the formulas is not the registry's: compare "
                      "${EXPECTED} (the registry's) with ${EXPECTED}.listed (the README's)")
endif()
