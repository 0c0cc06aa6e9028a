; The words of a command line, one by one, for the installer and the uninstaller.
;
; ${CommandLineWords} loads the words after the program's name (NSIS has already cut /D= or
; _?= and what follows it off), then each ${NextWord} $VAR takes the next one off: "" when none
; is left. A word is what lies between spaces; a quoted one keeps its quotes, and so is no
; option either program knows.

Var CommandLineRest

!macro NEXT_WORD_FUNCTION PREFIX
Function ${PREFIX}NextWord
  Push $0
  Push $1
  Push $2
  ${Do}
    StrCpy $0 $CommandLineRest 1
    ${If} $0 != " "
      ${Break}
    ${EndIf}
    StrCpy $CommandLineRest $CommandLineRest "" 1
  ${Loop}
  StrCpy $1 0
  ${Do}
    StrCpy $0 $CommandLineRest 1 $1
    ${If} $0 == " "
    ${OrIf} $0 == ""
      ${Break}
    ${EndIf}
    IntOp $1 $1 + 1
  ${Loop}
  StrCpy $2 $CommandLineRest $1
  StrCpy $CommandLineRest $CommandLineRest "" $1
  Pop $1
  Pop $0
  Exch $2
FunctionEnd
!macroend
!insertmacro NEXT_WORD_FUNCTION ""
!insertmacro NEXT_WORD_FUNCTION "un."

!macro COMMAND_LINE_WORDS
  !ifdef __UNINSTALL__
    ${un.GetParameters} $CommandLineRest
  !else
    ${GetParameters} $CommandLineRest
  !endif
!macroend
!define CommandLineWords "!insertmacro COMMAND_LINE_WORDS"

!macro NEXT_WORD VARIABLE
  !ifdef __UNINSTALL__
    Call un.NextWord
  !else
    Call NextWord
  !endif
  Pop ${VARIABLE}
!macroend
!define NextWord "!insertmacro NEXT_WORD"
