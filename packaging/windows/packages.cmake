# cmake [make_folder.cmake's -D arguments] -DZIP=zip -DZIP_FILE=physcalc.zip
#       -DMAKENSIS=makensis -DSCRIPT=installer.nsi -DVERSION=1.0.0 -DICON=physcalc.ico
#       -DCOPYRIGHT=... -DINSTALLER=setup.exe -DNSIS_PLUGINS=folder
#       [-DCERT=... -DKEY=... -DTIMESTAMP=URL] -P packages.cmake
#
# The Windows packages, from the program's folder on: the folder itself (make_folder.cmake),
# the portable zip of it and the installer, each with its size printed. With a certificate
# every program and library in them is signed, the installer's plug-ins, its uninstaller and
# the installer too. The build runs it, and so does the signing test with a throw-away certificate.
cmake_minimum_required(VERSION 3.25)
get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
include(${here}/make_folder.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -DPATH=${FOLDER} -P ${here}/print_size.cmake)

get_filename_component(folder_name ${FOLDER} NAME)
get_filename_component(folder_parent ${FOLDER} DIRECTORY)
file(REMOVE ${ZIP_FILE})
execute_process(COMMAND ${ZIP} -q -9 -r -X ${ZIP_FILE} ${folder_name}
                WORKING_DIRECTORY ${folder_parent} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -DPATH=${ZIP_FILE} -P ${here}/print_size.cmake)

set(signing -DOSSLSIGNCODE=${OSSLSIGNCODE} -DCERT=${CERT} -DKEY=${KEY} -DTIMESTAMP=${TIMESTAMP}
            "-DDESCRIPTION=physcalc Setup")
set(sign_uninstaller)
if(CERT)
  # makensis runs it through the shell, with the uninstaller's file after it.
  list(JOIN signing "\" \"" quoted)
  set(sign_uninstaller "-DSIGN=\"${CMAKE_COMMAND}\" \"${quoted}\"")
endif()

# The plug-ins the installer and the uninstaller unpack into the temporary folder and load
# there, copied from NSIS and, with a certificate, signed: Smart App Control, WDAC and
# AppLocker let no unsigned library load from there. makensis takes a plug-in from the folder
# named in the script (!addplugindir) before its own.
get_filename_component(plugins ${INSTALLER} DIRECTORY)
set(plugins ${plugins}/nsis-plugins)
file(REMOVE_RECURSE ${plugins})
foreach(plugin System UserInfo nsDialogs)
  file(COPY ${NSIS_PLUGINS}/${plugin}.dll DESTINATION ${plugins})
  execute_process(COMMAND ${CMAKE_COMMAND} -DFILE=${plugins}/${plugin}.dll ${signing}
                          -P ${here}/sign.cmake
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DFILES=${FILES} -DICON=${ICON}
          "-DCOPYRIGHT=${COPYRIGHT}" -DOUTFILE=${INSTALLER} -DPLUGINS=${plugins}
          ${sign_uninstaller} ${SCRIPT}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -DFILE=${INSTALLER} ${signing} -P ${here}/sign.cmake
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -DPATH=${INSTALLER} -P ${here}/print_size.cmake)
