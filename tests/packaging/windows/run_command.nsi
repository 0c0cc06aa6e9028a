; run_command.exe HKLM|HKCU VALUE, or with RUN_COMMAND in the environment: runs a command line
; as Windows runs one, exactly as it stands (Wine quotes each of its own arguments that holds a
; space, which an administrator's /D= does not have), waits for that process to end and ends
; with its status: 255 when there is no command, 254 when Windows could not start it. The
; command is the value of physcalc's uninstall entry, read from the registry, or RUN_COMMAND.
;   makensis -DOUTFILE=run_command.exe run_command.nsi
Target amd64-unicode
OutFile "${OUTFILE}"
SilentInstall silent
RequestExecutionLevel user
!include FileFunc.nsh
!include LogicLib.nsh
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\physcalc"

Section
  ReadEnvStr $2 RUN_COMMAND
  ${If} $2 == ""
    ${GetParameters} $0
    StrCpy $1 $0 "" 5
    StrCpy $0 $0 4
    ${If} $0 == HKLM
      ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "$1"
    ${Else}
      ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "$1"
    ${EndIf}
  ${EndIf}
  StrCpy $3 255
  ${If} $2 != ""
    ClearErrors
    ExecWait $2 $3
    ${If} ${Errors}
      StrCpy $3 254
    ${EndIf}
  ${EndIf}
  SetErrorLevel $3
SectionEnd
