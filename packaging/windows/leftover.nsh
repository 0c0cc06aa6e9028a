; The uninstaller's own file.
;
; The uninstall entry runs the uninstaller from the install folder with _?=, so that whoever
; runs it waits for the whole uninstall and gets its real status. Windows never deletes the
; file of a program that runs, so the uninstaller removes everything else, then leaves its own
; file and the then empty folder to a copy of itself in the temporary folder: the copy waits
; until the uninstaller has ended (a handle of it, inherited), takes the setup lock and removes
; them, unless an installation has meanwhile taken the folder again; an install started the
; moment an uninstall returns waits for the copy instead of racing it. Where the copy cannot
; start (a policy that lets no program run from the temporary folder), Windows removes them at
; its next restart, and the uninstaller's status says so. A copy that cannot have the lock
; within the wait leaves them to the setup that holds it.

; un.LeaveOwnFileToCopy: starts the copy that removes $INSTDIR\uninstall.exe and $INSTDIR once
; this process has ended; without it, they go at the next restart (STATUS_RESTART).
Function un.LeaveOwnFileToCopy
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  !ifdef LEFTOVER_FOLDER
    StrCpy $0 "${LEFTOVER_FOLDER}\copy.exe"
  !else
    GetTempFileName $0
  !endif
  CopyFiles /SILENT "$EXEPATH" "$0"
  System::Call 'kernel32::DuplicateHandle(p -1, p -1, p -1, *p .r1, i ${SYNCHRONIZE}, i 1, i 0) i .r4'
  ${If} $4 <> 0
    System::Alloc 104 ; STARTUPINFOW, zeroed
    Pop $2
    System::Call '*$2(i 104)'
    System::Alloc 24 ; PROCESS_INFORMATION
    Pop $3
    System::Call 'kernel32::CreateProcessW(p 0, w `"$0" /Leftover=$1 _?=$INSTDIR`, p 0, p 0, i 1, i 0, p 0, w "$TEMP", p r2, p r3) i .r4'
    ${If} $4 <> 0
      System::Call '*$3(p .r1, p .r4)'
      System::Call 'kernel32::CloseHandle(p r1)'
      System::Call 'kernel32::CloseHandle(p r4)'
    ${Else}
      Delete "$0"
      System::Call 'kernel32::CloseHandle(p r1)'
    ${EndIf}
    System::Free $2
    System::Free $3
  ${EndIf}
  ${If} $4 = 0
    Delete /REBOOTOK "$INSTDIR\uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"
    SetErrorLevel ${STATUS_RESTART}
  ${EndIf}
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; un.RemoveLeftover HANDLE: the copy's work, with the handle of the uninstaller it waits for.
Function un.RemoveLeftover
  Exch $0
  Push $1
  Push $2
  System::Call 'kernel32::WaitForSingleObject(p r0, i -1)'
  System::Call 'kernel32::CloseHandle(p r0)'
  Push ${SETUP_LOCK_WAIT}
  Call un.TakeSetupLock
  Pop $1
  ${If} $1 == 1
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 != $INSTDIR
    ${AndIf} $2 != $INSTDIR
      Delete "$INSTDIR\uninstall.exe"
      RMDir "$INSTDIR"
    ${EndIf}
  ${EndIf}
  ; This copy's own file goes when Windows restarts, as NSIS's own copy does.
  Delete /REBOOTOK "$EXEPATH"
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
