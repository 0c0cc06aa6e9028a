# cmake -DPROGRAM=physcalc.exe -DFOLDER=folder -DPLUGINS=a.dll|b.dll -DDIRECTORIES=dir|dir
#       -DTRANSLATIONS=a.qm|b.qm -DOBJDUMP=objdump -DSTRIP=strip
#       -DLICENSES=name=file|name=file -DQT_SOURCE=text.txt
#       -DFILES=files.nsh -DOSSLSIGNCODE=osslsigncode [-DCERT=... -DKEY=... -DTIMESTAMP=...]
#       -P make_folder.cmake
#
# The program's folder as it is shipped: the program, the libraries and plugins it loads and
# Qt's translations in translations/ (cmake/copy_imports.cmake), the binaries stripped and,
# when a certificate is given, each signed (sign.cmake), and licenses/. Beside it, files.nsh:
# the installer's lists of what to put in and take out.
cmake_minimum_required(VERSION 3.25)
get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/licenses)
file(COPY ${PROGRAM} DESTINATION ${FOLDER})
execute_process(
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=${PROGRAM} -DPLUGINS=${PLUGINS} -DDIRECTORIES=${DIRECTORIES}
          -DTRANSLATIONS=${TRANSLATIONS} -DOBJDUMP=${OBJDUMP} -DDESTINATION=${FOLDER}
          -P ${here}/../../cmake/copy_imports.cmake
  COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE binaries ${FOLDER}/*.exe ${FOLDER}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFILE=${binary} -DOSSLSIGNCODE=${OSSLSIGNCODE}
                          -DCERT=${CERT} -DKEY=${KEY} -DTIMESTAMP=${TIMESTAMP} -P ${here}/sign.cmake
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# licenses/NAME.txt, each from a file of this machine's; Qt's begins with where its source is.
string(REPLACE "|" ";" licenses "${LICENSES}")
foreach(license IN LISTS licenses)
  string(REGEX MATCH "^([^=]+)=(.+)$" pair "${license}")
  file(READ ${CMAKE_MATCH_2} text)
  if(CMAKE_MATCH_1 STREQUAL "Qt-LGPL-3.0")
    file(READ ${QT_SOURCE} source)
    string(PREPEND text "${source}\n")
  endif()
  file(WRITE ${FOLDER}/licenses/${CMAKE_MATCH_1}.txt "${text}")
endforeach()

# The installer takes the files one by one and its uninstaller removes those alone, so that
# nothing else a user put into the folder goes with them; the folders go when empty.
file(GLOB_RECURSE shipped RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT shipped)
# Each folder as the installer names it below $INSTDIR: "" for the top, "\\licenses" and so on.
set(folders)
foreach(file IN LISTS shipped)
  get_filename_component(folder ${file} DIRECTORY)
  list(APPEND folders "/${folder}")
endforeach()
list(REMOVE_DUPLICATES folders)
set(put "!macro PhyscalcInstallFiles\n")
set(take "!macro PhyscalcRemoveFiles\n")
set(bytes 0)
foreach(folder IN LISTS folders)
  string(REGEX REPLACE "/$" "" below "${folder}")
  string(REPLACE "/" "\\" below "${below}")
  string(APPEND put "  SetOutPath \"$INSTDIR${below}\"\n")
  foreach(file IN LISTS shipped)
    get_filename_component(file_folder "/${file}" DIRECTORY)
    if(file_folder STREQUAL folder)
      get_filename_component(name ${file} NAME)
      string(APPEND put "  File \"${FOLDER}/${file}\"\n")
      string(APPEND take "  Delete \"$INSTDIR${below}\\${name}\"\n")
      file(SIZE ${FOLDER}/${file} size)
      math(EXPR bytes "${bytes} + ${size}")
    endif()
  endforeach()
endforeach()
list(SORT folders ORDER DESCENDING)
list(REMOVE_ITEM folders "/")
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" below "${folder}")
  string(APPEND take "  RMDir \"$INSTDIR${below}\"\n")
endforeach()
math(EXPR kilobytes "(${bytes} + 1023) / 1024")
file(WRITE ${FILES}
  "; Made by make_folder.cmake from ${FOLDER}.\n"
  "!define SHIPPED_KILOBYTES ${kilobytes}\n${put}!macroend\n${take}!macroend\n")
