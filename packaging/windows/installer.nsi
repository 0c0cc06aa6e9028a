; physcalc's installer, built with Debian's NSIS:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DFILES=files.nsh -DICON=physcalc.ico \
;            "-DCOPYRIGHT=Copyright (c) ..." -DOUTFILE=setup.exe [-DSIGN=COMMAND] installer.nsi
; FILES is written by make_folder.cmake: what the installer puts in and its uninstaller takes out.
; PLUGINS, when given, is a folder of the NSIS plug-ins the script uses, which are taken from
; there (signed copies: packages.cmake).
; SIGN, when given, is the start of a command that signs the file named after it (sign.cmake
; with its settings): the uninstaller is signed with it before it goes into the installer.
; ACCOUNT_TYPE replaces the account's type ("Admin", "User") with a fixed one, for testing what
; a run without administrator rights decides: Wine runs every program with them.
; LEFTOVER_FOLDER replaces the temporary folder where the uninstaller puts the copy of itself
; that removes its file (leftover.nsh), for testing a copy that cannot start.
;
; Installs for all users (Program Files) or for the current user (%LOCALAPPDATA%\Programs),
; by /AllUsers or /CurrentUser, else for all users with administrator rights and for the
; current user without; a page offers both to an administrator. /D=FOLDER (last) names the
; folder of a first install; an upgrade keeps the installed version's mode and folder.
; /DesktopShortcut adds a desktop shortcut; an upgrade keeps one that is there. /S: silently.
;
; Exit statuses, the installer's and the uninstaller's. Deployment tools (SCCM, Intune) know
; 0, 1618 and 3010 (besides 1641 and 1707) and try 1618 again soon; any other is a failure.
!define STATUS_CANCELLED 1     ; the user cancelled (2 stays NSIS's own: any other failure)
!define STATUS_NO_RIGHTS 4     ; the installation for all users needs administrator rights
!define STATUS_BAD_OPTION 5    ; an unknown option, or two that contradict each other
!define STATUS_NOT_WRITABLE 6  ; the folder cannot be written, or its rights cannot be set
!define STATUS_OTHER_FOLDER 7  ; physcalc is installed elsewhere, or another copy is there
!define STATUS_USERS_MAY_WRITE 8 ; users may change the installed copy: its uninstaller is not run
!define STATUS_BUSY 1618       ; physcalc runs from the folder, or another of its setups runs;
                               ; nothing was changed
!define STATUS_RESTART 3010    ; removed; the uninstaller's file and the folder go at the restart

Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestDPIAwareness "PerMonitorV2,System"
RequestExecutionLevel highest

!define NAME "Вычисление физических формул"
!define PUBLISHER "The physcalc developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\physcalc"
!define SHORTCUT "${NAME}.lnk"

!ifdef PLUGINS
  !addplugindir /amd64-unicode "${PLUGINS}"
!endif

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "physcalc ${VERSION}"
!ifdef SIGN
  !uninstfinalize '${SIGN} "-DFILE=%1" -P "${__FILEDIR__}/sign.cmake"'
!endif

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "physcalc"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка: ${NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "${COPYRIGHT}"

!macro STOP STATUS
  SetErrorLevel ${STATUS}
  Quit
!macroend
!define Stop "!insertmacro STOP"

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include "${FILES}"
!include command_line.nsh
!include setup_lock.nsh
!include permissions.nsh
!include leftover.nsh

Var Administrator   ; 1 when the process has administrator rights
Var Mode            ; AllUsers or CurrentUser
Var GivenFolder     ; /D=, or ""
Var Installed       ; the folder of the copy installed in this mode, or ""
Var Other           ; the folder of the copy installed in the other mode, or ""
Var RemoveOther     ; 1 when that copy goes first
Var WantsDesktopShortcut
Var AllUsersButton
Var InSetup         ; the uninstaller's: 1 when an installer runs it

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderOnUpgrade
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE RefuseOtherCopysFolder
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsLoggedInUser
Page custom ModePage ModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

LangString RUNNING ${LANG_RUSSIAN} "Программа «${NAME}» запущена из папки $0. Закройте её и нажмите «Повтор»."
LangString BUSY ${LANG_RUSSIAN} "Идёт другая установка или удаление программы «${NAME}». Дождитесь её окончания и нажмите «Повтор»."
LangString USERS_MAY_WRITE ${LANG_RUSSIAN} "Файлы программы «${NAME}» в папке $0 могут изменять все пользователи компьютера, поэтому её программу удаления нельзя запускать с правами администратора. Удалите папку $0 вручную."
LangString RIGHTS_NOT_SET ${LANG_RUSSIAN} "Не удалось запретить пользователям изменять файлы в папке $0. Выберите другую папку."
LangString BAD_OPTION ${LANG_RUSSIAN} "Неизвестный или противоречивый параметр: $0.$\r$\nПараметры установки: /S, /AllUsers или /CurrentUser, /DesktopShortcut и последним /D=ПАПКА."
LangString UN_BAD_OPTION ${LANG_RUSSIAN} "Неизвестный параметр: $0.$\r$\nПараметр программы удаления: /S."
LangString NO_RIGHTS ${LANG_RUSSIAN} "Установка для всех пользователей компьютера требует прав администратора. Запустите установку от имени администратора или установите программу только для себя (/CurrentUser)."
LangString UN_NO_RIGHTS ${LANG_RUSSIAN} "Программа «${NAME}» установлена для всех пользователей компьютера. Удалить её может только администратор."
LangString NOT_WRITABLE ${LANG_RUSSIAN} "В папку $0 нельзя записать файлы. Выберите другую папку."
LangString INSTALLED_ELSEWHERE ${LANG_RUSSIAN} "Программа «${NAME}» уже установлена в папке $Installed и обновляется там. Чтобы установить её в папку $GivenFolder, сначала удалите её."
LangString OTHER_COPY_HERE ${LANG_RUSSIAN} "В папке $INSTDIR установлена другая копия программы «${NAME}». Выберите другую папку или сначала удалите ту копию."
LangString OTHER_COPY ${LANG_RUSSIAN} "Программа «${NAME}» уже установлена $0, в папке $Other. Удалить ту копию?$\r$\n«Да» — удалить её, «Нет» — оставить обе (в меню «Пуск» будет два одинаковых пункта), «Отмена» — не устанавливать."
LangString FOR_YOU ${LANG_RUSSIAN} "только для вас"
LangString FOR_ALL_USERS ${LANG_RUSSIAN} "для всех пользователей"
LangString OTHER_COPY_KEPT ${LANG_RUSSIAN} "Программа «${NAME}» уже установлена для всех пользователей, в папке $Other; удалить её может администратор. Установить ещё одну копию только для вас? В меню «Пуск» будет два одинаковых пункта."
LangString MODE_TITLE ${LANG_RUSSIAN} "Для кого установить"
LangString MODE_SUBTITLE ${LANG_RUSSIAN} "Выберите, кто сможет запускать программу «${NAME}»."
LangString MODE_TEXT ${LANG_RUSSIAN} "Программу можно установить для всех пользователей этого компьютера или только для вас."
LangString MODE_ALL_USERS ${LANG_RUSSIAN} "Для всех пользователей (в папку Program Files)"
LangString MODE_CURRENT_USER ${LANG_RUSSIAN} "Только для меня (в папку моего профиля)"

; FolderWithoutSlash VARIABLE: folders are compared without a trailing backslash.
!macro FOLDER_WITHOUT_SLASH VARIABLE
  ${Do}
    StrCpy $R9 ${VARIABLE} 1 -1
    ${If} $R9 != "\"
      ${Break}
    ${EndIf}
    StrCpy ${VARIABLE} ${VARIABLE} -1
  ${Loop}
!macroend
!define FolderWithoutSlash "!insertmacro FOLDER_WITHOUT_SLASH"

!macro ACCOUNT_RIGHTS
  !ifdef ACCOUNT_TYPE
    Push "${ACCOUNT_TYPE}"
  !else
    UserInfo::GetAccountType
  !endif
  Pop $Administrator
  ${If} $Administrator == "Admin"
    StrCpy $Administrator 1
  ${Else}
    StrCpy $Administrator 0
  ${EndIf}
!macroend

; WaitUntilClosed FOLDER: while the program runs from the folder, Windows refuses to open its
; file for writing; the user is asked to close it, and a silent run stops before anything in
; the folder has changed.
!macro WAIT_UNTIL_CLOSED PREFIX
Function ${PREFIX}WaitUntilClosed
  Exch $0
  Push $1
  retry:
    IfFileExists "$0\physcalc.exe" 0 closed
    ClearErrors
    FileOpen $1 "$0\physcalc.exe" a
    IfErrors 0 writable
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RUNNING)" /SD IDCANCEL IDRETRY retry
    ${Stop} ${STATUS_BUSY}
  writable:
    FileClose $1
  closed:
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_CLOSED ""
!insertmacro WAIT_UNTIL_CLOSED "un."

Function CheckWritable
  ClearErrors
  CreateDirectory "$INSTDIR"
  GetTempFileName $0 "$INSTDIR"
  ${If} ${Errors}
  ${OrIf} $0 == ""
    StrCpy $0 $INSTDIR
    MessageBox MB_OK|MB_ICONSTOP "$(NOT_WRITABLE)" /SD IDOK
    ${Stop} ${STATUS_NOT_WRITABLE}
  ${EndIf}
  Delete "$0"
FunctionEnd

; RefuseUntrustedCopy FOLDER: stops before the uninstaller of a copy for all users is run with
; this installer's rights, where users may have changed it.
!macro REFUSE_UNTRUSTED_COPY_FUNCTION PREFIX
Function ${PREFIX}RefuseUntrustedCopy
  Exch $0
  Push $1
  Push $2
  ${ForEach} $1 0 1 + 1
    ${If} $1 = 0
      Push $0
    ${Else}
      Push "$0\uninstall.exe"
    ${EndIf}
    Call ${PREFIX}UsersMayWrite
    Pop $2
    ${If} $2 == 1
      MessageBox MB_OK|MB_ICONSTOP "$(USERS_MAY_WRITE)" /SD IDOK
      ${Stop} ${STATUS_USERS_MAY_WRITE}
    ${EndIf}
  ${Next}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro REFUSE_UNTRUSTED_COPY_FUNCTION ""
!insertmacro REFUSE_UNTRUSTED_COPY_FUNCTION "un."

; RemoveCopy FOLDER: runs the uninstaller of the copy there in place and waits for it; its
; failure stops the install with its status. It runs under this installer's lock.
Function RemoveCopy
  Exch $0
  Push $1
  ${If} ${FileExists} "$0\uninstall.exe"
    ExecWait '"$0\uninstall.exe" /S /InSetup _?=$0' $1
    ${If} $1 <> 0
      ${Stop} $1
    ${EndIf}
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

Section "!${NAME}" SectionProgram
  SectionIn RO
  ; Nothing changes until every check has passed.
  Push $INSTDIR
  Call WaitUntilClosed
  ${If} $RemoveOther == 1
    Push $Other
    Call WaitUntilClosed
  ${EndIf}
  Call CheckWritable
  ${If} $RemoveOther == 1
  ${AndIf} $Mode == CurrentUser
    Push $Other
    Call RefuseUntrustedCopy
  ${EndIf}
  ${If} $Installed != ""
  ${AndIf} $Mode == AllUsers
    Push $Installed
    Call RefuseUntrustedCopy
  ${EndIf}
  ${If} $RemoveOther == 1
    Push $Other
    Call RemoveCopy
  ${EndIf}
  ; An earlier version goes first, with its own uninstaller, which knows what it put there.
  ${If} $Installed != ""
    Push $Installed
    Call RemoveCopy
  ${EndIf}
  ${If} $Mode == AllUsers
    Call GiveFolderProgramFilesRights
  ${EndIf}

  !insertmacro PhyscalcInstallFiles
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\physcalc.exe"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\physcalc.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; Run in place (_?=, last and unquoted), the uninstaller ends when the uninstall has.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SHIPPED_KILOBYTES}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; GiveFolderProgramFilesRights: a folder for all users outside Program Files gets its rights
; before the files go in, which then inherit them.
Function GiveFolderProgramFilesRights
  Push $INSTDIR
  Call UnderProgramFiles
  Pop $0
  ${If} $0 == 0
    CreateDirectory "$INSTDIR"
    Push $INSTDIR
    Call GiveProgramFilesRights
    Pop $0
    ${If} $0 == 0
      StrCpy $0 $INSTDIR
      MessageBox MB_OK|MB_ICONSTOP "$(RIGHTS_NOT_SET)" /SD IDOK
      ${Stop} ${STATUS_NOT_WRITABLE}
    ${EndIf}
  ${EndIf}
FunctionEnd

Section /o "Ярлык на рабочем столе" SectionDesktop
  CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\physcalc.exe"
SectionEnd

Function .onInit
  !insertmacro ACCOUNT_RIGHTS
  StrCpy $WantsDesktopShortcut 0
  StrCpy $Mode ""
  ${CommandLineWords}
  ${Do}
    ${NextWord} $0
    ${If} $0 == ""
      ${Break}
    ${ElseIf} $0 == "/S"
      SetSilent silent
    ${ElseIf} $0 == "/NCRC"
    ${ElseIf} $0 == "/DesktopShortcut"
      StrCpy $WantsDesktopShortcut 1
    ${ElseIf} $0 == "/AllUsers"
    ${OrIf} $0 == "/CurrentUser"
      StrCpy $1 $0 "" 1
      ${If} $Mode != ""
      ${AndIf} $Mode != $1
        StrCpy $0 "/$Mode $0"
        Call RefuseOption
      ${EndIf}
      StrCpy $Mode $1
    ${Else}
      Call RefuseOption
    ${EndIf}
  ${Loop}
  Call WaitForOtherSetups
  Call CheckGivenFolder

  ${If} $Mode == ""
    ${If} $Administrator == 1
      StrCpy $Mode AllUsers
    ${Else}
      StrCpy $Mode CurrentUser
    ${EndIf}
  ${EndIf}
  Call RefuseWithoutRights
  ${If} ${Silent}
    Call SettleMode
  ${EndIf}
FunctionEnd

; CheckGivenFolder: /D= names a folder of its own, on a drive (not its root) or on a share.
; NSIS gives $INSTDIR no folder it finds unusable (no such drive, a file on the way, a root, a
; relative path) and would install into the mode's own folder instead: that is refused here.
Function CheckGivenFolder
  System::Call 'kernel32::GetCommandLineW() w .r0'
  StrLen $1 $0
  StrCpy $2 0
  StrCpy $GivenFolder ""
  ${DoWhile} $2 < $1
    StrCpy $3 $0 4 $2
    ${If} $3 S== " /D="
      IntOp $2 $2 + 4
      StrCpy $GivenFolder $0 "" $2
      ${Break}
    ${EndIf}
    IntOp $2 $2 + 1
  ${Loop}
  ${If} $GivenFolder == ""
    Return
  ${EndIf}
  StrCpy $0 "/D=$GivenFolder"
  StrCpy $1 $GivenFolder 2 1
  StrCpy $2 $GivenFolder 2
  StrCpy $3 $GivenFolder "" 3
  StrCpy $4 0
  ${If} $1 == ":\"
  ${AndIf} $3 != ""
    StrCpy $4 1
  ${ElseIf} $2 == "\\"
    StrCpy $4 1
  ${EndIf}
  ${If} $4 == 0
    Call RefuseOption
  ${ElseIf} $INSTDIR == ""
    StrCpy $0 $GivenFolder
    MessageBox MB_OK|MB_ICONSTOP "$(NOT_WRITABLE)" /SD IDOK
    ${Stop} ${STATUS_NOT_WRITABLE}
  ${EndIf}
  StrCpy $GivenFolder $INSTDIR
  ${FolderWithoutSlash} $GivenFolder
FunctionEnd

; RefuseOption: $0 is the option refused.
Function RefuseOption
  MessageBox MB_OK|MB_ICONSTOP "$(BAD_OPTION)" /SD IDOK
  ${Stop} ${STATUS_BAD_OPTION}
FunctionEnd

Function RefuseWithoutRights
  ${If} $Mode == AllUsers
  ${AndIf} $Administrator != 1
    MessageBox MB_OK|MB_ICONSTOP "$(NO_RIGHTS)" /SD IDOK
    ${Stop} ${STATUS_NO_RIGHTS}
  ${EndIf}
FunctionEnd

; SettleMode: for $Mode, the folder (the installed copy's, /D= or the mode's own), whether the
; desktop shortcut is made, and what happens to a copy in the other mode: interactively the user
; says, silently it stays.
Function SettleMode
  StrCpy $RemoveOther 0
  ${If} $Mode == AllUsers
    SetShellVarContext all
    ReadRegStr $Installed HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $Other HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $INSTDIR "$PROGRAMFILES64\physcalc"
  ${Else}
    SetShellVarContext current
    ReadRegStr $Installed HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $Other HKLM "${UNINSTALL_KEY}" "InstallLocation"
    GetKnownFolderPath $INSTDIR {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB} ; FOLDERID_UserProgramFiles
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs"
    ${EndIf}
    StrCpy $INSTDIR "$INSTDIR\physcalc"
  ${EndIf}
  ${FolderWithoutSlash} $Installed
  ${FolderWithoutSlash} $Other

  ${If} $Installed != ""
    ${If} $GivenFolder != ""
    ${AndIf} $GivenFolder != $Installed
      MessageBox MB_OK|MB_ICONSTOP "$(INSTALLED_ELSEWHERE)" /SD IDOK
      ${Stop} ${STATUS_OTHER_FOLDER}
    ${EndIf}
    StrCpy $INSTDIR $Installed
  ${ElseIf} $GivenFolder != ""
    StrCpy $INSTDIR $GivenFolder
  ${EndIf}
  Call RefuseOtherCopysFolder

  ; An upgrade keeps the desktop shortcut that is there, which the old uninstaller removes.
  SectionSetFlags ${SectionDesktop} 0
  ${If} $WantsDesktopShortcut == 1
    SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
  ${ElseIf} $Installed != ""
  ${AndIf} ${FileExists} "$DESKTOP\${SHORTCUT}"
    SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
  ${EndIf}

  ${If} $Other != ""
  ${AndIfNot} ${Silent}
    ${If} $Mode == CurrentUser
    ${AndIf} $Administrator != 1
      MessageBox MB_OKCANCEL|MB_ICONINFORMATION "$(OTHER_COPY_KEPT)" /SD IDOK IDOK kept
      ${Stop} ${STATUS_CANCELLED}
      kept:
    ${Else}
      ${If} $Mode == AllUsers
        StrCpy $0 "$(FOR_YOU)"
      ${Else}
        StrCpy $0 "$(FOR_ALL_USERS)"
      ${EndIf}
      MessageBox MB_YESNOCANCEL|MB_ICONQUESTION "$(OTHER_COPY)" /SD IDNO IDYES remove IDNO keep
      ${Stop} ${STATUS_CANCELLED}
      remove:
      StrCpy $RemoveOther 1
      keep:
    ${EndIf}
  ${EndIf}
FunctionEnd

; The other mode's copy keeps its folder: two installations of one folder would remove each
; other's files.
Function RefuseOtherCopysFolder
  StrCpy $0 $INSTDIR
  ${FolderWithoutSlash} $0
  ${If} $Other != ""
  ${AndIf} $0 == $Other
    MessageBox MB_OK|MB_ICONSTOP "$(OTHER_COPY_HERE)" /SD IDOK
    ${If} ${Silent}
      ${Stop} ${STATUS_OTHER_FOLDER}
    ${EndIf}
    Abort
  ${EndIf}
FunctionEnd

; The page of the mode, for an administrator; a user without the rights installs for himself.
Function ModePage
  ${If} $Administrator != 1
    Call SettleMode
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(MODE_TITLE)" "$(MODE_SUBTITLE)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "$(MODE_TEXT)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 32u -10u 12u "$(MODE_ALL_USERS)"
  Pop $AllUsersButton
  ${NSD_CreateRadioButton} 10u 50u -10u 12u "$(MODE_CURRENT_USER)"
  Pop $0
  ${If} $Mode == AllUsers
    ${NSD_Check} $AllUsersButton
  ${Else}
    ${NSD_Check} $0
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $AllUsersButton $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $Mode AllUsers
  ${Else}
    StrCpy $Mode CurrentUser
  ${EndIf}
  Call SettleMode
FunctionEnd

Function SkipFolderOnUpgrade
  ${If} $Installed != ""
    Abort
  ${EndIf}
FunctionEnd

; The finish page's program runs as the user of the desktop, not with the installer's rights
; (which may be another account's): explorer.exe hands what it is asked to open to the shell
; that already runs for that user.
Function RunAsLoggedInUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\physcalc.exe"'
FunctionEnd

; The uninstaller takes the mode of the entry that names its folder. Without one (the entry
; already gone), it removes the folder's files alone.
Function un.onInit
  StrCpy $Mode ""
  StrCpy $InSetup 0
  ${FolderWithoutSlash} $INSTDIR
  ${CommandLineWords}
  ${Do}
    ${NextWord} $0
    StrCpy $1 $0 10
    ${If} $0 == ""
      ${Break}
    ${ElseIf} $0 == "/S"
      SetSilent silent
    ${ElseIf} $0 == "/NCRC"
    ${ElseIf} $0 == "/InSetup"  ; run by an installer, which holds the lock
      StrCpy $InSetup 1
    ${ElseIf} $1 == "/Leftover="
      StrCpy $0 $0 "" 10
      Push $0
      Call un.RemoveLeftover
      Quit
    ${Else}
      MessageBox MB_OK|MB_ICONSTOP "$(UN_BAD_OPTION)" /SD IDOK
      ${Stop} ${STATUS_BAD_OPTION}
    ${EndIf}
  ${Loop}
  ${If} $InSetup == 0
    Call un.WaitForOtherSetups
  ${EndIf}
  !insertmacro ACCOUNT_RIGHTS
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${FolderWithoutSlash} $0
  ${FolderWithoutSlash} $1
  ${If} $0 == $INSTDIR
    ${If} $Administrator != 1
      ; From Settings a standard user is asked for an administrator's password, as Windows
      ; asks for any program that needs the rights.
      ${IfNot} ${Silent}
      ${AndIf} $InSetup == 0
        Call un.RunAsAdministrator
      ${EndIf}
      MessageBox MB_OK|MB_ICONSTOP "$(UN_NO_RIGHTS)" /SD IDOK
      ${Stop} ${STATUS_NO_RIGHTS}
    ${EndIf}
    StrCpy $Mode AllUsers
    SetShellVarContext all
    Push $INSTDIR
    Call un.RefuseUntrustedCopy
  ${ElseIf} $1 == $INSTDIR
    StrCpy $Mode CurrentUser
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; un.RunAsAdministrator: runs this uninstaller again with an administrator's rights (UAC asks
; for them), under this process's lock, and ends with its status once it has ended; returns
; when it could not be started. Cancelled by the user, it ends with STATUS_CANCELLED.
!define SEE_MASK_NOCLOSEPROCESS 0x40
!define ERROR_CANCELLED 1223
Function un.RunAsAdministrator
  ; SHELLEXECUTEINFOW, 64-bit, shown normally (1); the process's handle at byte 104.
  System::Call '*(i 112, i ${SEE_MASK_NOCLOSEPROCESS}, p $HWNDPARENT, w "runas", w "$EXEPATH", w "/InSetup _?=$INSTDIR", p 0, i 1, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .r2'
  System::Call 'shell32::ShellExecuteExW(p r2) i .r3 ?e'
  Pop $4
  System::Call '*$2(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .r5)'
  System::Free $2
  ${If} $3 <> 0
  ${AndIf} $5 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p r5, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p r5, *i .r6)'
    System::Call 'kernel32::CloseHandle(p r5)'
    ${Stop} $6
  ${ElseIf} $4 = ${ERROR_CANCELLED}
    ${Stop} ${STATUS_CANCELLED}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Push $INSTDIR
  Call un.WaitUntilClosed
  !insertmacro PhyscalcRemoveFiles
  ${If} $Mode != ""
    Delete "$SMPROGRAMS\${SHORTCUT}"
    Delete "$DESKTOP\${SHORTCUT}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ; A user's list of uninstall entries may have come with this one; the machine's is Windows'.
    ${If} $Mode == CurrentUser
      DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    ${EndIf}
  ${EndIf}
  ${If} $EXEPATH == "$INSTDIR\uninstall.exe"
    SetOutPath "$TEMP"
    Call un.LeaveOwnFileToCopy
  ${Else}
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
  ${EndIf}
SectionEnd
