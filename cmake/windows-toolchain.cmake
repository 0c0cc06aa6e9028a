# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix thread model). The
# libraries built for Windows (Qt, libjpeg-turbo, GoogleTest, Google Benchmark) are looked
# for in PHYSCALC_WINDOWS_PREFIX, the list of the machine's cache folders that
# scripts/windows_setup.sh fills.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_AR ${triplet}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${triplet}-ranlib CACHE FILEPATH "")

if(NOT PHYSCALC_WINDOWS_PREFIX AND DEFINED ENV{PHYSCALC_WINDOWS_PREFIX})
  set(PHYSCALC_WINDOWS_PREFIX $ENV{PHYSCALC_WINDOWS_PREFIX})
endif()
# Try-compile projects see the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PHYSCALC_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} ${PHYSCALC_WINDOWS_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${PHYSCALC_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built for Windows run here under Wine: tests, and tools the build runs.
find_program(PHYSCALC_WINE wine)
if(PHYSCALC_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PHYSCALC_WINE})
endif()
