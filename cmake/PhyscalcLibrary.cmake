# physcalc_library(NAME SOURCES file... [PUBLIC target...] [PRIVATE target...] [HEADERS_AS folder])
#
# A static library of the folder it is called from, as physcalc::NAME. Its headers are
# included as "NAME/header.h" through an include root of its own that holds this folder
# alone, so a library reaches the headers of the libraries it links and no others: an
# include against the layers does not build. A second library of the same folder names the
# folder its headers are included as.
function(physcalc_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADERS_AS" "SOURCES;PUBLIC;PRIVATE")
  add_library(${name} STATIC ${arg_SOURCES})
  add_library(physcalc::${name} ALIAS ${name})
  set(root ${CMAKE_CURRENT_BINARY_DIR}/include)
  set(folder ${name})
  if(arg_HEADERS_AS AND NOT arg_HEADERS_AS STREQUAL name)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/${name}-include)
    set(folder ${arg_HEADERS_AS})
  endif()
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()
