; Who may write the folder of a copy for all users, which administrators and SYSTEM run from.
;
; Program Files lets users read and run its programs and write nothing; a folder elsewhere
; (D:\School, whose drive lets Authenticated Users add and change files) would let a pupil put
; a library or a program there that a teacher's or SYSTEM's next run loads. So such a folder
; gets Program Files' rights of its own, not inherited: administrators and SYSTEM full, users
; read and run. They are named by well-known SIDs, which a Russian Windows (where the groups
; are "Администраторы" and "Пользователи") has too.
;
; An installed copy whose folder or uninstaller users may write is not trusted: its
; uninstaller is not run.

!define SE_FILE_OBJECT 1
!define DACL_SECURITY_INFORMATION 4
!define PROTECTED_DACL_SECURITY_INFORMATION 0x80000000
; SYSTEM and Administrators: full; Users: read and execute (FILE_GENERIC_READ|FILE_EXECUTE).
!define PROGRAM_FILES_RIGHTS "D:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"
; What lets an account add, replace or delete a file, or change who may: FILE_ADD_FILE,
; FILE_ADD_SUBDIRECTORY, FILE_DELETE_CHILD, DELETE, WRITE_DAC, WRITE_OWNER, GENERIC_ALL and
; GENERIC_WRITE.
!define WRITE_RIGHTS 0x500D0046
!define INHERIT_ONLY_ACE 0x08

; UnderProgramFiles FOLDER: 1 when the folder is inside a Program Files folder, whose rights it
; inherits, else 0.
Function UnderProgramFiles
  Exch $0
  Push $1
  Push $2
  StrCpy $1 "$PROGRAMFILES64\"
  StrLen $2 $1
  StrCpy $2 $0 $2
  StrCpy $0 0
  ${If} $2 == $1
    StrCpy $0 1
  ${EndIf}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; GiveProgramFilesRights FOLDER: answers 1 when the folder has them, what is in it too.
Function GiveProgramFilesRights
  Exch $0
  Push $1
  Push $2
  Push $3
  Push $4
  StrCpy $4 0
  System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${PROGRAM_FILES_RIGHTS}", i 1, *p .r1, p 0) i .r2'
  ${If} $2 <> 0
    System::Call 'advapi32::GetSecurityDescriptorDacl(p r1, *i .r2, *p .r3, *i)'
    System::Call 'advapi32::SetNamedSecurityInfoW(w r0, i ${SE_FILE_OBJECT}, i ${DACL_SECURITY_INFORMATION}|${PROTECTED_DACL_SECURITY_INFORMATION}, p 0, p 0, p r3, p 0) i .r2'
    ${If} $2 = 0
      StrCpy $4 1
    ${EndIf}
    System::Call 'kernel32::LocalFree(p r1)'
  ${EndIf}
  StrCpy $0 $4
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; UsersMayWrite PATH: 1 when a group that pupils belong to (Everyone, Authenticated Users,
; Interactive, Users, Guests, the domain's users and guests) may change the file or folder,
; or when its rights cannot be read, else 0.
!macro USERS_MAY_WRITE_FUNCTION PREFIX
Function ${PREFIX}UsersMayWrite
  Exch $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  Push $7
  Push $8
  StrCpy $7 1
  System::Call 'advapi32::GetNamedSecurityInfoW(w r0, i ${SE_FILE_OBJECT}, i ${DACL_SECURITY_INFORMATION}, p 0, p 0, *p .r1, p 0, *p .r2) i .r3'
  ${If} $3 = 0
  ${AndIf} $1 P<> 0  ; no DACL at all lets everyone do anything
    StrCpy $7 0
    System::Call '*$1(&i1, &i1, &i2, &i2 .r8)'  ; the ACL's header: its number of entries
    StrCpy $4 0
    ${DoWhile} $4 < $8
      System::Call 'advapi32::GetAce(p r1, i r4, *p .r5)'
      System::Call '*$5(&i1 .r6, &i1 .r0, &i2, i .r3)'  ; type, flags, size, rights
      IntOp $0 $0 & ${INHERIT_ONLY_ACE}
      IntOp $3 $3 & ${WRITE_RIGHTS}
      ${If} $6 = 0  ; an entry that allows
      ${AndIf} $0 = 0
      ${AndIf} $3 <> 0
        IntPtrOp $5 $5 + 8
        System::Call 'advapi32::ConvertSidToStringSidW(p r5, *p .r5) i .r6'
        ${If} $6 <> 0
          System::Call '*$5(&w184 .r0)'
          System::Call 'kernel32::LocalFree(p r5)'
          StrCpy $5 $0 9
          StrCpy $6 $0 "" -4
          ${If} $5 == "S-1-5-21-"  ; a domain's, or this computer's, users (513) and guests (514)
            ${If} $6 == "-513"
            ${OrIf} $6 == "-514"
              StrCpy $0 domain
            ${EndIf}
          ${EndIf}
          ${If} $0 == domain
          ${OrIf} $0 == "S-1-1-0"
          ${OrIf} $0 == "S-1-5-11"
          ${OrIf} $0 == "S-1-5-4"
          ${OrIf} $0 == "S-1-5-32-545"
          ${OrIf} $0 == "S-1-5-32-546"
            StrCpy $7 1
          ${EndIf}
        ${EndIf}
      ${EndIf}
      IntOp $4 $4 + 1
    ${Loop}
  ${EndIf}
  ${If} $2 P<> 0
    System::Call 'kernel32::LocalFree(p r2)'
  ${EndIf}
  StrCpy $0 $7
  Pop $8
  Pop $7
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd
!macroend
!insertmacro USERS_MAY_WRITE_FUNCTION ""
!insertmacro USERS_MAY_WRITE_FUNCTION "un."
