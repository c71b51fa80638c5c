# CPack's settings for the Windows installer (NSIS) and the portable zip, included by packaging.cmake.
# tesmiran-<version>-win64.exe installs for every user into Program Files\Tesmiran the program and its
# console companion (tesmiran.com), puts "Tesmiran" with the program's icon and "Tesmiran'ı kaldır" in the
# Start menu, registers its uninstaller among the installed programs (with the version, the publisher, the
# size and the icon), and has project files (.tesmiran) open with the program. It refuses a Windows older
# than the program's Qt runs on; its finish page offers to start the program and to put its folder on the
# PATH for the command line. Its texts are Turkish, like the program's, its footer the program's name and
# version. There is no licence page: the project has no licence to show.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tesmiran)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tesmiran)
set(CPACK_NSIS_MENU_LINKS tesmiran.exe Tesmiran)
set(CPACK_NSIS_PACKAGE_NAME Tesmiran)
set(CPACK_NSIS_DISPLAY_NAME Tesmiran)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/icons/tesmiran.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/icons/tesmiran.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME tesmiran.exe)
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)

# The values below are NSIS script, which CPack writes into its configuration file: as they are, not read
# again by CMake (a backslash would be taken for an escape, a quote would end the value).
set(CPACK_VERBATIM_VARIABLES ON)
# A 64-bit installer: the program is 64-bit, and so is the only Wine that tests it. The oldest Windows it
# installs on is the oldest Qt 6.4 supports, Windows 10 version 1809 (build 17763). The finish page offers,
# checked, to start the program: through Explorer, so that it runs as the user who is logged on and not as
# the administrator the installer runs as (whose settings and files it would take); and, not checked, to
# put the installation folder on every user's PATH, so that "tesmiran" works in a console (tesmiran.com),
# which the uninstaller takes off again. The footer names the program and its version (CPack's own
# branding text would be trimmed, which NSIS does only in a 32-bit installer).
set(CPACK_NSIS_DEFINES [=[
  Target amd64-unicode
  BrandingText "Tesmiran ${VERSION}"
  !include LogicLib.nsh
  !include WinVer.nsh
  !include FileFunc.nsh
  !define TESMIRAN_OLDEST_WINDOWS_BUILD 17763
  !define MUI_FINISHPAGE_RUN
  !define MUI_FINISHPAGE_RUN_TEXT "Tesmiran'ı çalıştır"
  !define MUI_FINISHPAGE_RUN_FUNCTION RunTesmiran
  !define MUI_FINISHPAGE_SHOWREADME
  !define MUI_FINISHPAGE_SHOWREADME_TEXT "Komut satırı için klasörü PATH'e ekle"
  !define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
  !define MUI_FINISHPAGE_SHOWREADME_FUNCTION PutOnPath
  Function RunTesmiran
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\tesmiran.exe"'
  FunctionEnd
  Function PutOnPath
    StrCpy $ADD_TO_PATH_ALL_USERS "1"
    Push "$INSTDIR"
    Call AddToPath
    WriteRegStr SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tesmiran" "AddToPathAllUsers" "1"
  FunctionEnd
]=])
# Project files open with the program, from Explorer and from "Open with": the extension .tesmiran names
# the type Tesmiran.Project, which has the program's icon and its open command. Written for all users
# (SHCTX is HKLM in this all-users install: HKEY_CLASSES_ROOT shows HKLM\Software\Classes), as the
# uninstaller's own registration is. The uninstaller removes the type, and the extension while it still names
# the type (another program may have taken it since); Explorer is told the associations changed. The size
# of what was installed goes to the uninstaller's registration, in KiB, for "Apps & features".
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  WriteRegStr SHCTX "Software\Classes\.tesmiran" "" "Tesmiran.Project"
  WriteRegStr SHCTX "Software\Classes\.tesmiran" "Content Type" "application/x-tesmiran-project"
  WriteRegStr SHCTX "Software\Classes\Tesmiran.Project" "" "Tesmiran projesi"
  WriteRegStr SHCTX "Software\Classes\Tesmiran.Project\DefaultIcon" "" "$INSTDIR\tesmiran.exe,0"
  WriteRegStr SHCTX "Software\Classes\Tesmiran.Project\shell\open\command" "" '"$INSTDIR\tesmiran.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tesmiran" "EstimatedSize" $0
]=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  ReadRegStr $0 SHCTX "Software\Classes\.tesmiran" ""
  StrCmp $0 "Tesmiran.Project" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.tesmiran"
  DeleteRegKey SHCTX "Software\Classes\Tesmiran.Project"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])

# CPack's installer script, with what it says in English said in Turkish and made safe where it would
# harm, put where CPack looks for its templates first:
#  - it offers every language NSIS has and picks the one of the user's Windows, English where that is
#    missing: ours speaks Turkish only;
#  - the boxes of a version already installed, of an uninstaller that failed and of a PATH too long, and
#    the uninstaller's entry in the Start menu, in Turkish;
#  - the folder it puts on the PATH is the one the programs are in, not a bin folder under it; and where it
#    cannot read the PATH it had (one longer than an NSIS string), it leaves it alone instead of writing
#    the folder alone in its place;
#  - an older Windows is refused before anything is done.
# Each change checks that it found what it changes, so that another CMake's template fails here, not in use.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in tesmiran_nsis_template)
function(tesmiran_nsis_change pattern replacement)
    string(REGEX REPLACE "${pattern}" "${replacement}" changed "${tesmiran_nsis_template}")
    if(changed STREQUAL tesmiran_nsis_template)
        message(FATAL_ERROR "CPack's NSIS template has nothing that matches ${pattern}")
    endif()
    set(tesmiran_nsis_template "${changed}" PARENT_SCOPE)
endfunction()
tesmiran_nsis_change([=[(
 *!insertmacro MUI_LANGUAGE "[A-Za-z]+"[^
]*)+]=] [=[
  !insertmacro MUI_LANGUAGE "Turkish"]=])
tesmiran_nsis_change([=["@CPACK_NSIS_PACKAGE_NAME@ is already installed[^
]*"]=] [=["@CPACK_NSIS_PACKAGE_NAME@ bu bilgisayarda zaten kurulu.$\\n$\\nYenisi kurulmadan önce eski sürüm kaldırılsın mı?"]=])
tesmiran_nsis_change([=["Uninstall failed\."]=] [=["Eski sürüm kaldırılamadı."]=])
tesmiran_nsis_change([=["Warning! PATH too long[^
]*"]=] [=["PATH çok uzun: kurulum onu değiştiremedi. Klasörü PATH'e kendiniz ekleyin." /SD IDOK]=])
tesmiran_nsis_change([=[Uninstall\.lnk]=] [=[Tesmiran'ı kaldır.lnk]=])
tesmiran_nsis_change([=[Push \$INSTDIR\\bin]=] [=[Push $INSTDIR]=])
tesmiran_nsis_change([=[(
 *DoTrim:
) *StrCmp \$1 "" AddToPath_NTdoIt
]=] [=[\1    StrCmp $1 "" 0 +3
      MessageBox MB_OK|MB_ICONEXCLAMATION "PATH okunamadı: kurulum onu değiştirmedi. Klasörü PATH'e kendiniz ekleyin." /SD IDOK
      Goto AddToPath_done
]=])
tesmiran_nsis_change([=[
Function \.onInit
]=] [=[
Function .onInit
  ${IfNot} ${AtLeastBuild} ${TESMIRAN_OLDEST_WINDOWS_BUILD}
    MessageBox MB_OK|MB_ICONSTOP "@CPACK_NSIS_PACKAGE_NAME@, Windows 10 sürüm 1809 ya da daha yeni bir Windows ister: bu Windows'a kurulamaz." /SD IDOK
    Abort
  ${EndIf}
]=])
set(tesmiran_nsis_templates ${CMAKE_BINARY_DIR}/nsis-template)
file(WRITE ${tesmiran_nsis_templates}/NSIS.template.in "${tesmiran_nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${tesmiran_nsis_templates})
