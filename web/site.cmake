# The site in ${CMAKE_BINARY_DIR}/site: plain files that any static server serves. The core
# is built at -Oz as an ES module that loads physcalc_core.wasm beside it, with emscripten's
# small allocator: the core allocates little, and briefly.
set(site ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${site})

add_executable(physcalc_core core/bindings.cpp)
target_link_libraries(physcalc_core PRIVATE web_core)
target_link_options(physcalc_core PRIVATE
  --bind -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createCore -sENVIRONMENT=web,worker
  -sFILESYSTEM=0 -sINCOMING_MODULE_JS_API=[] -sDYNAMIC_EXECUTION=0 -sMALLOC=emmalloc)
set_target_properties(physcalc_core PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site})

set(pages index.html app.js dialog.js dom.js list.js locale.js solution.js style.css manifest.webmanifest)
set(icons ${PROJECT_SOURCE_DIR}/packaging/icons/io.github.physcalc.Physcalc)
set(copied)
foreach(page IN LISTS pages)
  add_custom_command(OUTPUT ${site}/${page}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/site/${page} ${site}/${page}
    DEPENDS site/${page})
  list(APPEND copied ${site}/${page})
endforeach()
foreach(icon icon.svg:.svg icon-256.png:-256.png)
  string(REPLACE ":" ";" icon ${icon})
  list(GET icon 0 name)
  list(GET icon 1 suffix)
  add_custom_command(OUTPUT ${site}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${icons}${suffix} ${site}/${name}
    DEPENDS ${icons}${suffix})
  list(APPEND copied ${site}/${name})
endforeach()

# The service worker keeps every file of the site; its version is their contents' digest.
add_custom_command(OUTPUT ${site}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/site/sw.js.in
          -P ${CMAKE_CURRENT_SOURCE_DIR}/service_worker.cmake
  DEPENDS ${copied} physcalc_core site/sw.js.in service_worker.cmake)
add_custom_target(site ALL DEPENDS ${site}/sw.js)
