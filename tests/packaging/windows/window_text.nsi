; window_text.exe, with WINDOW_TEXT_FILE, WINDOW_TEXT_CONTROL and WINDOW_TEXT_CAPTION in the
; environment: writes to the file, in UTF-16, the text of the control (a decimal id) of the
; first dialog whose caption begins with that one and that has the control, or nothing. The installer's Next button (1)
; tells its page, a message box's static text (65535) its message: Wine draws a dialog's
; controls inside its one X window, where no X tool reads them.
;   makensis -DOUTFILE=window_text.exe window_text.nsi
Target amd64-unicode
OutFile "${OUTFILE}"
SilentInstall silent
RequestExecutionLevel user
!include LogicLib.nsh

Section
  ReadEnvStr $1 WINDOW_TEXT_FILE
  ReadEnvStr $2 WINDOW_TEXT_CONTROL
  ReadEnvStr $3 WINDOW_TEXT_CAPTION
  StrLen $7 $3
  StrCpy $4 0
  StrCpy $5 ""
  ${Do}
    System::Call 'user32::FindWindowExW(p 0, p r4, w "#32770", p 0) p .r4'
    ${If} $4 P= 0
      ${Break}
    ${EndIf}
    System::Call 'user32::GetWindowTextW(p r4, w .r8, i ${NSIS_MAX_STRLEN})'
    StrCpy $8 $8 $7
    System::Call 'user32::GetDlgItem(p r4, i r2) p .r6'
    ${If} $8 == $3
    ${AndIf} $6 P<> 0
      System::Call 'user32::GetWindowTextW(p r6, w .r5, i ${NSIS_MAX_STRLEN})'
      ${Break}
    ${EndIf}
  ${Loop}
  FileOpen $6 "$1" w
  FileWriteUTF16LE $6 "$5"
  FileClose $6
SectionEnd
