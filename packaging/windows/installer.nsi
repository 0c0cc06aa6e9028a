; physcalc's installer, built with Debian's NSIS:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DFILES=files.nsh -DICON=physcalc.ico \
;            "-DCOPYRIGHT=Copyright (c) ..." -DOUTFILE=setup.exe installer.nsi
; FILES is written by make_folder.cmake: what the installer puts in and its uninstaller takes out.
;
; For the current user without administrator rights (%LOCALAPPDATA%\Programs\physcalc) or
; for all users (Program Files); chosen on a page, or with /CurrentUser or /AllUsers, which
; a silent install (/S, /D=FOLDER) takes too. /DesktopShortcut adds a desktop shortcut.

Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define NAME "Вычисление физических формул"
!define PUBLISHER "The physcalc developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\physcalc"
!define SHORTCUT "${NAME}.lnk"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "physcalc ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "physcalc"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка: ${NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "${COPYRIGHT}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "physcalc"
; An earlier installation's folder and mode are the defaults of the next one.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include "${FILES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\physcalc.exe"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

LangString RUNNING ${LANG_RUSSIAN} "Программа «${NAME}» запущена из папки $0. Закройте её и нажмите «Повтор»."

; WaitUntilClosed FOLDER: while the program runs from the folder, Windows refuses to open its
; file for writing; the user is asked to close it, and a silent run stops with status 2,
; before anything in the folder has changed.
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
    SetErrorLevel 2
    Quit
  writable:
    FileClose $1
  closed:
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_CLOSED ""
!insertmacro WAIT_UNTIL_CLOSED "un."

Section "!${NAME}" SectionProgram
  SectionIn RO
  ; An earlier version goes first, with its own uninstaller, which knows what it put there.
  ReadRegStr $2 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  Push $INSTDIR
  Call WaitUntilClosed
  StrCmp $2 "" fresh
  Push $2
  Call WaitUntilClosed
  IfFileExists "$2\uninstall.exe" 0 fresh
  ExecWait '"$2\uninstall.exe" /S /$MultiUser.InstallMode _?=$2'
  Delete "$2\uninstall.exe"
  RMDir "$2"
  fresh:

  !insertmacro PhyscalcInstallFiles
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\physcalc.exe"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\physcalc.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SHIPPED_KILOBYTES}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "Ярлык на рабочем столе" SectionDesktop
  CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\physcalc.exe"
SectionEnd

Function .onInit
  !insertmacro MULTIUSER_INIT
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DesktopShortcut" $1
  IfErrors +2
  SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Uninstall"
  Push $INSTDIR
  Call un.WaitUntilClosed
  !insertmacro PhyscalcRemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${SHORTCUT}"
  Delete "$DESKTOP\${SHORTCUT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; A user's list of uninstall entries may have come with this one; the machine's is Windows'.
  ${If} $MultiUser.InstallMode == CurrentUser
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
  ${EndIf}
SectionEnd
