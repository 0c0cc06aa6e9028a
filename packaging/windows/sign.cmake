# cmake -DFILE=file.exe -DOSSLSIGNCODE=osslsigncode [-DCERT=cert.pem -DKEY=key.pem
#       [-DTIMESTAMP=URL]] -P sign.cmake
#
# Signs a Windows program or library with Authenticode when a certificate and its key are
# given, with an RFC 3161 timestamp from the server at TIMESTAMP when that is given, so that
# the signature stays valid after the certificate expires. The key's password, when it has
# one, comes from the environment (PHYSCALC_SIGN_PASSWORD), so that no file of the build tree
# keeps it: osslsigncode reads it from a file of the owner's alone that stands only while it
# signs. Without a certificate it does nothing.
cmake_minimum_required(VERSION 3.25)
if(NOT CERT AND NOT KEY)
  return()
endif()
if(NOT CERT OR NOT KEY)
  message(FATAL_ERROR "Signing needs both PHYSCALC_SIGN_CERT and PHYSCALC_SIGN_KEY")
endif()
set(password)
if(DEFINED ENV{PHYSCALC_SIGN_PASSWORD})
  # A file rather than the command line, which every user of the machine sees.
  set(password_file ${FILE}.password)
  file(WRITE ${password_file} "")
  file(CHMOD ${password_file} PERMISSIONS OWNER_READ OWNER_WRITE)
  file(WRITE ${password_file} "$ENV{PHYSCALC_SIGN_PASSWORD}")
  set(password -readpass ${password_file})
endif()
set(timestamp)
if(TIMESTAMP)
  set(timestamp -ts ${TIMESTAMP})
endif()
execute_process(
  COMMAND ${OSSLSIGNCODE} sign -certs ${CERT} -key ${KEY} ${password} -h sha256 ${timestamp}
          -n "Вычисление физических формул" -in ${FILE} -out ${FILE}.signed
  RESULT_VARIABLE failed OUTPUT_QUIET)
if(password_file)
  file(REMOVE ${password_file})
endif()
if(failed)
  file(REMOVE ${FILE}.signed)
  message(FATAL_ERROR "Signing ${FILE} failed")
endif()
file(RENAME ${FILE}.signed ${FILE})
