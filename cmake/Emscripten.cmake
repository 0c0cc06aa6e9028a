# What a WebAssembly build with Debian's emscripten (3.1.6) needs, for every target of the
# build; the top CMakeLists.txt includes it when emcmake configures the build.
#  - Exceptions are off by default there, and the number rules fail by exceptions: without
#    -fexceptions at both compile and link a failure never reaches its handler.
#  - Its linker runs JavaScript that needs acorn, which Debian installs under
#    /usr/share/nodejs: each link runs with NODE_PATH set to it.
#  - Node's built-in fetch breaks the generated loader ("Failed to parse URL from …wasm"),
#    so programs the tests run go to node without it.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
find_program(PHYSCALC_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PHYSCALC_NODE} --no-experimental-fetch)
