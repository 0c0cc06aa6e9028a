# The hardening of the program as users get it. Both platforms: checked C library calls and
# the stack protector. On Linux also stack clash checks, control-flow protection, a
# position-independent executable and relocations made read-only after they are all bound at
# start-up; on Windows their PE counterparts: address space layout randomisation with high
# entropy and a stack and heap that do not execute. The fuzz build returns before this is
# included.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)

# physcalc_compile_flags(flag...): each flag the compiler takes.
function(physcalc_compile_flags)
  foreach(flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "PHYSCALC_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      add_compile_options(${flag})
    endif()
  endforeach()
endfunction()

physcalc_compile_flags(-fstack-protector-strong)

# Level 3 also checks sizes known only at run time, through a builtin of newer compilers.
# The checks need optimisation, and AddressSanitizer does not see the checked calls: none in
# a Debug or a sanitizer build. -U first, in place of any level the compiler sets itself.
if(NOT PHYSCALC_SANITIZE)
  check_cxx_source_compiles([[
    #if !__has_builtin(__builtin_dynamic_object_size)
    #error no dynamic object size
    #endif
    int main() {}]] PHYSCALC_HAS_DYNAMIC_OBJECT_SIZE)
  if(PHYSCALC_HAS_DYNAMIC_OBJECT_SIZE)
    set(fortify_level 3)
  else()
    set(fortify_level 2)
  endif()
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${fortify_level}>")
endif()

if(WIN32)
  # mingw-w64 keeps the stack protector's and the checked calls' code in libssp: linked in
  # from its archive, last, so that no libssp-0.dll has to be shipped. (GCC 12 for mingw-w64
  # stops with an internal error under -fstack-clash-protection, and PE has no RELRO.)
  set(CMAKE_CXX_STANDARD_LIBRARIES "${CMAKE_CXX_STANDARD_LIBRARIES} -l:libssp.a")
  add_link_options(LINKER:--dynamicbase,--high-entropy-va,--nxcompat)
else()
  include(CheckPIESupported)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  check_pie_supported(OUTPUT_VARIABLE pie_failure LANGUAGES CXX)
  if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(WARNING "The program is not linked position-independent: ${pie_failure}")
  endif()
  physcalc_compile_flags(-fstack-clash-protection -fcf-protection)
  add_link_options(LINKER:-z,relro,-z,now)
endif()
