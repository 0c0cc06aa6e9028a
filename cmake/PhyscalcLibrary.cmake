# physcalc_library(NAME SOURCES file... [PUBLIC target...] [PRIVATE target...])
#
# A static library of the folder it is called from, as physcalc::NAME. Its headers are
# included as "NAME/header.h" through an include root of its own that holds this folder
# alone, so a library reaches the headers of the libraries it links and no others: an
# include against the layers does not build.
function(physcalc_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
  add_library(${name} STATIC ${arg_SOURCES})
  add_library(physcalc::${name} ALIAS ${name})
  set(root ${CMAKE_CURRENT_BINARY_DIR}/include)
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()
