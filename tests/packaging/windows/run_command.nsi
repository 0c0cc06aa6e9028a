; run_command.exe HKLM|HKCU VALUE, or with RUN_COMMAND in the environment: runs a command line
; as Windows runs one, exactly as it stands (Wine quotes each of its own arguments that holds a
; space, which an administrator's /D= does not have), waits for that process to end and ends
; with its status: 255 when there is no command, 254 when Windows could not start it. With
; RUN_COMMAND_STATUS naming a file, it writes the whole status there too, in decimal: Wine
; hands on only its lowest byte (1618 ends as 82). The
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
  ReadEnvStr $4 RUN_COMMAND_STATUS
  ${If} $4 != ""
    FileOpen $5 "$4" w
    FileWrite $5 "$3"
    FileClose $5
  ${EndIf}
  SetErrorLevel $3
SectionEnd
