# The packages, made with CPack in a build tree: on Linux the Debian package (`cpack -G DEB`: the program,
# its desktop entry, AppStream data and icons, with the shared libraries it needs found by dpkg-shlibdeps);
# for Windows the installer (`cpack -G NSIS`) and the portable zip (`cpack -G ZIP`) of the one tesmiran.exe.
set(CPACK_PACKAGE_NAME tesmiran)
set(CPACK_PACKAGE_VENDOR "Tesmiran")
set(CPACK_PACKAGE_CONTACT "Tesmiran <tesmiran@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pipe sizing of compressed-air lines")
set(CPACK_PACKAGE_DESCRIPTION
    "Tesmiran computes, from the free air delivery, the effective pipe length and the inlet pressure of a\n"
    "compressed-air line, the smallest inner diameter that keeps the pressure loss at or below 0.1 bar, and\n"
    "the smallest standard threaded steel pipe (1/8 inch DN 6 to 6 inch DN 150) that meets it.\n"
    "The interface is Turkish.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows-installer.cmake)
else()
    set(CPACK_PACKAGE_INSTALL_DIRECTORY tesmiran)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tesmiran_1.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its platform plugins (the window system) at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
