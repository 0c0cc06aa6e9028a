; The lock that every installer and uninstaller of physcalc holds from its start to its end,
; so that no two of them change a folder at once, whichever account runs them.
;
; Each opens the lock with the one right that waiting on it needs (SYNCHRONIZE): the lock of
; SYSTEM's run (a deployment tool's), whose default security lets administrators wait on it
; but not change it, then excludes an administrator's run, and the other way round. The lock
; of a standard user, which another account may not open at all, is not waited for: their
; installations never share a folder. Nobody waits forever: a silent run gives up after
; SETUP_LOCK_WAIT milliseconds (another setup left on a page, or on a box that waits for a
; person) with "another installation is in progress", which deployment tools try again
; later; an interactive one asks whether to wait longer.

!define SETUP_LOCK "Global\physcalc-setup"
!define SYNCHRONIZE 0x00100000
!define WAIT_TIMEOUT 0x102
!ifndef SETUP_LOCK_WAIT
  !define SETUP_LOCK_WAIT 300000  ; five minutes
!endif
!define INTERACTIVE_LOCK_WAIT 2000

; TakeSetupLock MILLISECONDS: waits for the lock at most that long; answers 1 when this
; process holds it then (until it ends: Windows hands an ended owner's lock to the next), or
; when the lock cannot be opened, else 0.
!macro TAKE_SETUP_LOCK_FUNCTION PREFIX
Function ${PREFIX}TakeSetupLock
  Exch $0
  Push $1
  System::Call 'kernel32::CreateMutexExW(p 0, w "${SETUP_LOCK}", i 0, i ${SYNCHRONIZE}) p .r1'
  ${If} $1 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p r1, i r0) i .r0'
    ${If} $0 = ${WAIT_TIMEOUT}
      StrCpy $0 0
    ${Else}
      StrCpy $0 1
    ${EndIf}
  ${Else}
    StrCpy $0 1
  ${EndIf}
  Pop $1
  Exch $0
FunctionEnd
!macroend
!insertmacro TAKE_SETUP_LOCK_FUNCTION ""
!insertmacro TAKE_SETUP_LOCK_FUNCTION "un."

; WaitForOtherSetups: the lock, or the end with STATUS_BUSY: silently after SETUP_LOCK_WAIT,
; interactively when the user gives up waiting.
!macro WAIT_FOR_OTHER_SETUPS_FUNCTION PREFIX
Function ${PREFIX}WaitForOtherSetups
  Push $0
  Push $1
  ${If} ${Silent}
    StrCpy $1 ${SETUP_LOCK_WAIT}
  ${Else}
    StrCpy $1 ${INTERACTIVE_LOCK_WAIT}
  ${EndIf}
  retry:
    Push $1
    Call ${PREFIX}TakeSetupLock
    Pop $0
    ${If} $0 == 0
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(BUSY)" /SD IDCANCEL IDRETRY retry
      ${Stop} ${STATUS_BUSY}
    ${EndIf}
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro WAIT_FOR_OTHER_SETUPS_FUNCTION ""
!insertmacro WAIT_FOR_OTHER_SETUPS_FUNCTION "un."
