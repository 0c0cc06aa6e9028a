# Tests that drive the program from outside are registered only where the tools they run are
# found. What was left out is said at configuration and written to tests-left-out.txt in the
# build tree, which ./test.sh prints: one line a group of tests, its fields separated by tabs,
#   tests/e2e/CMakeLists.txt  X_DESKTOP  xdotool  xclip
# the file that gates the group, the group's variable and what it lacks. Under CI (CI=true in
# the environment at configuration) every test must run, so a test left out fails the
# configuration: ./test.sh installs every tool they need.
set(PHYSCALC_TESTS_LEFT_OUT ${CMAKE_BINARY_DIR}/tests-left-out.txt)
file(WRITE ${PHYSCALC_TESTS_LEFT_OUT} "")

# physcalc_tests_left_out(VARIABLE missing...): the tests gated on the variable are not
# registered for want of these.
function(physcalc_tests_left_out variable)
  list(JOIN ARGN ", " missing)
  message(STATUS "Not registered: the ${variable} tests, which need ${missing}")
  file(RELATIVE_PATH place ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_FILE})
  if("$ENV{CI}" STREQUAL "true")
    message(SEND_ERROR "Under CI every test runs, but the ${variable} tests of ${place} "
                       "are left out for want of ${missing}")
  endif()
  list(JOIN ARGN "\t" missing)
  file(APPEND ${PHYSCALC_TESTS_LEFT_OUT} "${place}\t${variable}\t${missing}\n")
endfunction()

# physcalc_tools_found(VARIABLE tool...): VARIABLE is true when every tool is found: a
# program by its name on PATH, where the tests run it from (its path in PHYSCALC_TOOL_name),
# a file (a Qt plugin) by its full path. Looked for anew at each configuration, so a tool
# removed since is missed.
function(physcalc_tools_found variable)
  set(missing)
  foreach(tool IN LISTS ARGN)
    if(IS_ABSOLUTE ${tool})
      if(NOT EXISTS ${tool})
        list(APPEND missing ${tool})
      endif()
    else()
      unset(found)
      find_program(found ${tool} NO_CACHE NO_DEFAULT_PATH PATHS ENV PATH)
      set(PHYSCALC_TOOL_${tool} ${found} PARENT_SCOPE)
      if(NOT found)
        list(APPEND missing ${tool})
      endif()
    endif()
  endforeach()
  if(missing)
    physcalc_tests_left_out(${variable} ${missing})
    set(${variable} FALSE PARENT_SCOPE)
  else()
    set(${variable} TRUE PARENT_SCOPE)
  endif()
endfunction()
