; The setup program of Zelvani 2006: a per-user install without administrator rights, in Turkish,
; with its entry in the system's list of installed apps and an uninstaller. Built by
; scripts/package.sh, which gives:
;   VERSION         "2.0.5.148", from the version resource
;   PROGRAM_FOLDER  the program folder laid out by scripts/lay-out-program.sh
;   ICON            the program's icon
;   OUT             the setup program to write
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WinMessages.nsh"

!define PRODUCT "Zelvani 2006"
!define PUBLISHER "Tarvos Yayıncılık"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvani 2006"
!define SETTINGS_KEY "SOFTWARE\Zelvani\Lugatix"
!define MENU_EXT_KEY "Software\Microsoft\Internet Explorer\MenuExt"
!define WINDOW_CLASS "Lugatix"
!define IDM_EXIT 40004
; Kelimelerim, the user's favourites and history, kept by the program in the user's APPDATA.
!define WORDS_FOLDER "$APPDATA\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUT}"
; In the user's own programs folder: the program writes its log and its banner updates beside
; itself, which a Program Files folder refuses to a user without administrator rights.
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1055 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1055 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1055 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1055 "FileDescription" "${PRODUCT} Kurulum"
VIAddVersionKey /LANG=1055 "LegalCopyright" "(c) 2005 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TITLE "${PRODUCT} Kurulumu"
!define MUI_WELCOMEPAGE_TEXT "Bu sihirbaz İngilizce-Türkçe / Türkçe-İngilizce teknik sözlük ${PRODUCT} ${VERSION} programını bilgisayarınıza kuracak.$\r$\n$\r$\nKurulum için yönetici yetkisi gerekmez: program yalnızca sizin kullanıcı hesabınıza kurulur.$\r$\n$\r$\nDevam etmek için İleri'ye tıklayın."
!define MUI_FINISHPAGE_RUN "$INSTDIR\lugatix.exe"
!define MUI_FINISHPAGE_RUN_TEXT "${PRODUCT} programını şimdi başlat"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Turkish"

; A running program is asked to close through its own "Kapat" command (a close box would only
; hide it in the notification area), and waited for up to five seconds. One that stays makes
; the setup stop before anything is replaced or removed.
!macro CLOSE_RUNNING_PROGRAM UN
Function ${UN}CloseRunningProgram
  FindWindow $0 "${WINDOW_CLASS}" ""
  ${If} $0 = 0
    Return
  ${EndIf}
  DetailPrint "Çalışan ${PRODUCT} kapatılıyor..."
  SendMessage $0 ${WM_COMMAND} ${IDM_EXIT} 0 /TIMEOUT=5000
  StrCpy $1 0
  ${Do}
    Sleep 250
    FindWindow $0 "${WINDOW_CLASS}" ""
    ${If} $0 = 0
      Return
    ${EndIf}
    IntOp $1 $1 + 1
  ${LoopUntil} $1 >= 20
  MessageBox MB_ICONSTOP|MB_OK "${PRODUCT} kapatılamadı. Lütfen programı kapatıp kurulumu yeniden başlatın." /SD IDOK
  ; Called from the first section, before any file: the install stops here (exit code 2).
  Abort "${PRODUCT} kapatılamadı."
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_PROGRAM ""
!insertmacro CLOSE_RUNNING_PROGRAM "un."

Section "${PRODUCT}" SectionProgram
  SectionIn RO
  Call CloseRunningProgram
  SetOutPath "$INSTDIR"
  File "${PROGRAM_FOLDER}\lugatix.exe"
  File "${PROGRAM_FOLDER}\dict.db"
  File "${PROGRAM_FOLDER}\LISANSLAR.txt"
  File /r "${PROGRAM_FOLDER}\resim"
  File /r "${PROGRAM_FOLDER}\hunspell"
  File /r "${PROGRAM_FOLDER}\glossary-licenses"
  File /r "${PROGRAM_FOLDER}\licenses"
  ; The banner set: the program's daily update replaces it; an upgrade keeps what it fetched.
  ${IfNot} ${FileExists} "$INSTDIR\banner\banner.dat"
    File /r "${PROGRAM_FOLDER}\banner"
  ${EndIf}
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\lugatix.exe" "" "$INSTDIR\lugatix.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lugatix.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Masaüstü kısayolu" SectionDesktop
  CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\lugatix.exe" "" "$INSTDIR\lugatix.exe" 0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "Program, sözlük, resimler, kelime kökleri ve lisanslar."
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} "Masaüstüne bir ${PRODUCT} kısayolu."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Silent mode: /S installs with the desktop shortcut left out, /DESKTOP adds it.
Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOP" $1
  ${IfNot} ${Errors}
    SectionGetFlags ${SectionDesktop} $1
    IntOp $1 $1 | ${SF_SELECTED}
    SectionSetFlags ${SectionDesktop} $1
  ${EndIf}
FunctionEnd

; A word store with its SQLite write-ahead log and shared-memory index.
!macro DELETE_WORD_STORE PATTERN
  Delete "${PATTERN}"
  Delete "${PATTERN}-wal"
  Delete "${PATTERN}-shm"
!macroend

; Kelimelerim stay unless the user says otherwise: the question defaults to keeping them and a
; silent uninstall keeps them; /REMOVEUSERDATA removes them without asking. Removed are the store,
; the stores the program set aside as damaged or locked (words-YYYY-MM-DD.db, words-YYYY-MM-DD-2.db)
; and the folder once empty; a file of the user's own there keeps it. The setup never comes here,
; so an upgrade leaves the folder as it is.
Function un.RemoveKelimelerim
  ; The user's own APPDATA, whatever context the rest of the setup runs in.
  SetShellVarContext current
  ${un.GetParameters} $0
  ClearErrors
  ${un.GetOptions} $0 "/REMOVEUSERDATA" $1
  ${If} ${Errors}
    ${IfNot} ${FileExists} "${WORDS_FOLDER}\words*.db"
      Return
    ${EndIf}
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "Kelimelerim (sık kullanılanlar ve geçmiş) de silinsin mi?$\r$\n$\r$\nHayır derseniz korunur; ${PRODUCT} yeniden kurulduğunda yerinde olur." /SD IDNO IDYES remove
    Return
  ${EndIf}
  remove:
  DetailPrint "Kelimelerim siliniyor..."
  !insertmacro DELETE_WORD_STORE "${WORDS_FOLDER}\words.db"
  !insertmacro DELETE_WORD_STORE "${WORDS_FOLDER}\words-????-??-??.db"
  !insertmacro DELETE_WORD_STORE "${WORDS_FOLDER}\words-????-??-??-*.db"
  RMDir "${WORDS_FOLDER}"
FunctionEnd

; Removes what the setup put there and what the program wrote beside itself (its log, the banner
; set its update fetched), its shortcuts, its settings and the browser menu entries that point at
; this copy of the program; Kelimelerim only when the user asks. Other programs' files and keys stay.
Section "Uninstall"
  Call un.CloseRunningProgram
  ; After the program has closed its word store.
  Call un.RemoveKelimelerim
  Delete "$INSTDIR\lugatix.exe"
  Delete "$INSTDIR\dict.db"
  Delete "$INSTDIR\dict.db-journal"
  Delete "$INSTDIR\lugatix.log"
  Delete "$INSTDIR\LISANSLAR.txt"
  RMDir /r "$INSTDIR\resim"
  RMDir /r "$INSTDIR\banner"
  RMDir /r "$INSTDIR\hunspell"
  RMDir /r "$INSTDIR\glossary-licenses"
  RMDir /r "$INSTDIR\licenses"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"

  ; Browser menu entries: a key whose page lies in this program ("res://<folder>\lugatix.exe/...").
  StrCpy $0 0
  ${Do}
    EnumRegKey $1 HKCU "${MENU_EXT_KEY}" $0
    ${If} $1 == ""
      ${Break}
    ${EndIf}
    ReadRegStr $2 HKCU "${MENU_EXT_KEY}\$1" ""
    StrLen $3 "res://$INSTDIR\lugatix.exe/"
    StrCpy $4 $2 $3
    ${If} $4 == "res://$INSTDIR\lugatix.exe/"
      DeleteRegKey HKCU "${MENU_EXT_KEY}\$1"
    ${Else}
      IntOp $0 $0 + 1
    ${EndIf}
  ${Loop}

  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "SOFTWARE\Zelvani"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
