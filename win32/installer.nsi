; The per-user installer of the two Windows programs: no administrator, into
; the user's programs folder, a Start-menu entry, and an uninstaller listed
; under the user's installed programs; its pages in Portuguese (Brazil) where
; the user's interface language is Portuguese, else in English.
;
; Built in two passes by scripts/package-windows, so that the uninstaller
; carries a version resource of its own: with UNINSTALLER_WRITER defined this
; makes a silent program that only writes the uninstaller beside itself; then
; the installer proper takes that uninstaller as UNINSTALLER. Both passes get
; VERSION, COPYRIGHT (LICENSE's copyright line), ICON and OUTFILE; the installer
; also BINDIR (the two programs) and LICENSE.
;
; Neither changes anything while a gauss program runs (it holds the named
; mutex of win32/RunningMutex.h, and a running .exe can be neither replaced nor
; deleted): they ask the user to close it, with Retry and Cancel, and silently
; (/S) they fail with exit status 2. The uninstaller removes the uninstall entry
; and the Start-menu entry only once every installed file is gone.
Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel user
SetCompressor /SOLID lzma
AllowSkipFiles off

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\gauss"
!define NAME "Método de Gauss com Pivoteamneto"
!define RUNNING_MUTEX "Local\gauss-running"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\gauss"
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!ifdef UNINSTALLER_WRITER
  SilentInstall silent
  !insertmacro MUI_UNPAGE_CONFIRM
  !insertmacro MUI_UNPAGE_INSTFILES
!else
  !define MUI_FINISHPAGE_RUN "$INSTDIR\gauss.exe"
  !define MUI_FINISHPAGE_RUN_TEXT "$(RunNow)"
  !insertmacro MUI_PAGE_LICENSE "${LICENSE}"
  !insertmacro MUI_PAGE_DIRECTORY
  !insertmacro MUI_PAGE_INSTFILES
  !insertmacro MUI_PAGE_FINISH
!endif
; The first is the one for every other language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "PortugueseBR"

; In Portuguese, as the programs' own are.
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "ProductName" "gauss"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "LegalCopyright" "${COPYRIGHT}"
!ifdef UNINSTALLER_WRITER
  VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "FileDescription" "${NAME}: desinstalação"
  VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "OriginalFilename" "uninstall.exe"
!else
  VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "FileDescription" "${NAME}: instalação"
!endif

; The Start-menu entry's comment, the desktop entry's.
LangString Comment ${LANG_ENGLISH} "Solves A·x = b by Gaussian elimination with row interchange, step by step"
LangString Comment ${LANG_PORTUGUESEBR} "Resolve A·x = b pelo método de Gauss com pivoteamento, passo a passo"
LangString RunNow ${LANG_ENGLISH} "Run gauss now"
LangString RunNow ${LANG_PORTUGUESEBR} "Executar o gauss agora"

LangString Running ${LANG_ENGLISH} "gauss is running. Close its window (and any gauss-console), then choose Retry."
LangString Running ${LANG_PORTUGUESEBR} "O gauss está aberto. Feche a janela dele (e qualquer gauss-console) e escolha Repetir."
LangString NotInstalled ${LANG_ENGLISH} "Nothing was installed: gauss is running."
LangString NotInstalled ${LANG_PORTUGUESEBR} "Nada foi instalado: o gauss está aberto."
LangString FilesLeft ${LANG_ENGLISH} "These files could not be removed; close gauss and choose Retry, or Cancel to keep it installed:"
LangString FilesLeft ${LANG_PORTUGUESEBR} "Estes arquivos não puderam ser removidos; feche o gauss e escolha Repetir, ou Cancelar para mantê-lo instalado:"
LangString NotRemoved ${LANG_ENGLISH} "gauss was not removed; its uninstaller stays under your installed programs."
LangString NotRemoved ${LANG_PORTUGUESEBR} "O gauss não foi removido; o desinstalador continua entre os seus programas instalados."

; Waits, with the user, until no gauss program runs; Cancel (and /S) ends
; the installer or uninstaller with status 2 before it has changed anything.
!macro WaitUntilClosed UN
Function ${UN}WaitUntilClosed
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
    ${If} $0 P= 0
      Return
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(Running)" /SD IDCANCEL IDRETRY next
    SetErrorLevel 2
    !if "${UN}" == "un."
      Abort "$(NotRemoved)"
    !else
      Abort "$(NotInstalled)"
    !endif
    next:
  ${Loop}
FunctionEnd
!macroend

!ifdef UNINSTALLER_WRITER

!insertmacro WaitUntilClosed "un."

Section
  WriteUninstaller "$EXEDIR\uninstall.exe"
SectionEnd

; A file is gone, or its path is added to $1, one a line.
!macro Remove FILE
  Delete "${FILE}"
  ${If} ${FileExists} "${FILE}"
    StrCpy $1 "$1$\r$\n${FILE}"
  ${EndIf}
!macroend

Section Uninstall
  SetShellVarContext current
  Call un.WaitUntilClosed
  ${Do}
    StrCpy $1 ""
    !insertmacro Remove "$INSTDIR\gauss.exe"
    !insertmacro Remove "$INSTDIR\gauss-console.exe"
    !insertmacro Remove "$INSTDIR\LICENSE.txt"
    ${If} $1 == ""
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(FilesLeft)$1" /SD IDCANCEL IDRETRY next
    SetErrorLevel 2
    Abort "$(NotRemoved)"
    next:
  ${Loop}
  ; The uninstaller runs from a copy of itself, so its own file goes too.
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey HKCU "${KEY}"
SectionEnd

!else

!insertmacro WaitUntilClosed ""

Section
  SetShellVarContext current
  Call WaitUntilClosed
  SetOutPath "$INSTDIR"
  File "${BINDIR}\gauss.exe"
  File "${BINDIR}\gauss-console.exe"
  File /oname=LICENSE.txt "${LICENSE}"
  File /oname=uninstall.exe "${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\gauss.exe" "" "" 0 SW_SHOWNORMAL "" "$(Comment)"
  WriteRegStr HKCU "${KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\gauss.exe"
  WriteRegStr HKCU "${KEY}" "Publisher" "gauss"
  WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

!endif
