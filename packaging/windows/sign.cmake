# cmake -DFILE=file.exe -DOSSLSIGNCODE=osslsigncode [-DCERT=cert.pem -DKEY=key.pem
#       -DTIMESTAMP=URL [-DDESCRIPTION=text]] -P sign.cmake
#
# Signs a Windows program or library with Authenticode when a certificate and its key are
# given, with an RFC 3161 timestamp from the server at TIMESTAMP, so that the signature stays
# valid after the certificate expires: without one, Windows, SmartScreen and WDAC refuse the
# files the day it does, so a certificate without a server is refused. The description
# (DESCRIPTION, "physcalc" unless given) is what a verified UAC prompt names: ASCII, since
# osslsigncode stores it as bytes that Windows shows in its own code page. The key's password,
# when it has one, comes from the environment (PHYSCALC_SIGN_PASSWORD), so that no file of the
# build tree keeps it: osslsigncode reads it from a file of the owner's alone that stands only
# while it signs. Without a certificate it does nothing.
cmake_minimum_required(VERSION 3.25)
if(NOT CERT AND NOT KEY)
  return()
endif()
if(NOT CERT OR NOT KEY)
  message(FATAL_ERROR "Signing needs both PHYSCALC_SIGN_CERT and PHYSCALC_SIGN_KEY")
endif()
if(NOT TIMESTAMP)
  message(FATAL_ERROR "Signing needs a timestamp server: PHYSCALC_SIGN_TIMESTAMP")
endif()
if(NOT DESCRIPTION)
  set(DESCRIPTION physcalc)
endif()
if(NOT DESCRIPTION MATCHES "^[ -~]+$")
  message(FATAL_ERROR "The signature's description must be printable ASCII: ${DESCRIPTION}")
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
execute_process(
  COMMAND ${OSSLSIGNCODE} sign -certs ${CERT} -key ${KEY} ${password} -h sha256 -ts ${TIMESTAMP}
          -n ${DESCRIPTION} -in ${FILE} -out ${FILE}.signed
  RESULT_VARIABLE failed OUTPUT_QUIET)
if(password_file)
  file(REMOVE ${password_file})
endif()
if(failed)
  file(REMOVE ${FILE}.signed)
  message(FATAL_ERROR "Signing ${FILE} failed")
endif()
file(RENAME ${FILE}.signed ${FILE})
