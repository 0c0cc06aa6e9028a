# cmake -DPROGRAM=file.exe -DPLUGINS="a.dll|b.dll" -DDIRECTORIES="dir|dir" -DOBJDUMP=objdump
#       [-DTRANSLATIONS="a.qm|b.qm"] [-DDESTINATION=folder] -P copy_imports.cmake
#
# Copies into the destination (the program's folder when none is given) the plugins, each
# into the folder named after its own ("platforms/"), every library that the program or
# the plugins import, directly or through another, that one of the directories holds, and
# the translations into translations/. What none holds is Windows' own (KERNEL32.dll,
# USER32.dll, ...). Windows compares the names without regard to case; so does this.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" plugins "${PLUGINS}")
string(REPLACE "|" ";" translations "${TRANSLATIONS}")
string(REPLACE "|" ";" directories "${DIRECTORIES}")
if(NOT DESTINATION)
  get_filename_component(DESTINATION ${PROGRAM} DIRECTORY)
endif()

# Every library the directories hold, by its name in lower case.
foreach(directory IN LISTS directories)
  file(GLOB found LIST_DIRECTORIES false ${directory}/*.dll)
  foreach(library IN LISTS found)
    get_filename_component(name ${library} NAME)
    string(TOLOWER ${name} name)
    if(NOT DEFINED held_${name})
      set(held_${name} ${library})
    endif()
  endforeach()
endforeach()

set(pending ${PROGRAM} ${plugins})
set(libraries)
while(pending)
  list(POP_FRONT pending file)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${import}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" name)
    if(DEFINED held_${name} AND NOT "${held_${name}}" IN_LIST libraries)
      list(APPEND libraries ${held_${name}})
      list(APPEND pending ${held_${name}})
    endif()
  endforeach()
endwhile()

foreach(library IN LISTS libraries)
  file(COPY ${library} DESTINATION ${DESTINATION})
endforeach()
foreach(plugin IN LISTS plugins)
  get_filename_component(kind ${plugin} DIRECTORY)
  get_filename_component(kind ${kind} NAME)
  file(COPY ${plugin} DESTINATION ${DESTINATION}/${kind})
endforeach()
foreach(translation IN LISTS translations)
  file(COPY ${translation} DESTINATION ${DESTINATION}/translations)
endforeach()
