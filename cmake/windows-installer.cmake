# CPack's settings for the Windows installer (NSIS) and the portable zip, included by packaging.cmake.
# tesmiran-<version>-win64.exe installs for every user into Program Files\Tesmiran, puts "Tesmiran" with the
# program's icon in the Start menu, registers its uninstaller, with the version and the icon, among the
# installed programs, and has project files (.tesmiran) open with the program. Its texts are Turkish, like
# the program's. There is no licence page: the project has no licence to show.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tesmiran)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tesmiran)
set(CPACK_NSIS_MENU_LINKS tesmiran.exe Tesmiran)
set(CPACK_NSIS_PACKAGE_NAME Tesmiran)
set(CPACK_NSIS_DISPLAY_NAME Tesmiran)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer: the program is 64-bit, and so is the only Wine that tests it.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/icons/tesmiran.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/icons/tesmiran.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME tesmiran.exe)
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)

# The values below are NSIS script, which CPack writes into its configuration file: as they are, not read
# again by CMake (a backslash would be taken for an escape, a quote would end the value).
set(CPACK_VERBATIM_VARIABLES ON)
# Project files open with the program, from Explorer and from "Open with": the extension .tesmiran names
# the type Tesmiran.Project, which has the program's icon and its open command. Written for all users
# (SHCTX is HKLM in this all-users install: HKEY_CLASSES_ROOT shows HKLM\Software\Classes), as the
# uninstaller's own registration is. The uninstaller removes the type, and the extension while it still names
# the type (another program may have taken it since); Explorer is told the associations changed.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  WriteRegStr SHCTX "Software\Classes\.tesmiran" "" "Tesmiran.Project"
  WriteRegStr SHCTX "Software\Classes\.tesmiran" "Content Type" "application/x-tesmiran-project"
  WriteRegStr SHCTX "Software\Classes\Tesmiran.Project" "" "Tesmiran projesi"
  WriteRegStr SHCTX "Software\Classes\Tesmiran.Project\DefaultIcon" "" "$INSTDIR\tesmiran.exe,0"
  WriteRegStr SHCTX "Software\Classes\Tesmiran.Project\shell\open\command" "" '"$INSTDIR\tesmiran.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  ReadRegStr $0 SHCTX "Software\Classes\.tesmiran" ""
  StrCmp $0 "Tesmiran.Project" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.tesmiran"
  DeleteRegKey SHCTX "Software\Classes\Tesmiran.Project"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])

# CPack's installer script offers every language NSIS has and picks the one of the user's Windows, English
# where that is missing. Ours speaks Turkish only: the same script, with its list of languages cut to
# Turkish, is put where CPack looks for its templates first.
set(tesmiran_nsis_templates ${CMAKE_BINARY_DIR}/nsis-template)
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in tesmiran_nsis_template)
string(REGEX REPLACE "(\n *!insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*)+" "\n  !insertmacro MUI_LANGUAGE \"Turkish\""
       tesmiran_nsis_template "${tesmiran_nsis_template}")
file(WRITE ${tesmiran_nsis_templates}/NSIS.template.in "${tesmiran_nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${tesmiran_nsis_templates})
