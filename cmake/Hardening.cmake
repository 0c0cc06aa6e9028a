# The hardening of the program as users get it: checked glibc calls, stack protector and
# stack clash checks, control-flow protection, a position-independent executable and
# relocations made read-only after they are all bound at start-up. The fuzz build returns
# before this is included.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(OUTPUT_VARIABLE pie_failure LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(WARNING "The program is not linked position-independent: ${pie_failure}")
endif()

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "PHYSCALC_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options(${flag})
  endif()
endforeach()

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

add_link_options(LINKER:-z,relro,-z,now)
