# Installing the program and packing it as a Debian package.
#   cmake --install BUILD [--prefix DIR]      the program, its desktop entry and its icon
#   (cd BUILD && cpack -G DEB)                 abiturwahl_VERSION_ARCH.deb
# Only the program is installed: no library, test, benchmark or fuzzer.
if(NOT ABITURWAHL_GUI)
    return()
endif()

include(GNUInstallDirs)

install(TARGETS abiturwahl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/abiturwahl.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/abiturwahl.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME abiturwahl)
set(CPACK_PACKAGE_VENDOR "Abiturwahl")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Abiturwahl-Entwickler <abiturwahl@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Wahl der Abiturprüfungsfächer überprüfen / check a choice of Abitur exam subjects")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME abiturwahl)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis line is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Ein Fenster, in dem Schülerinnen und Schüler der gymnasialen Oberstufe ihre
geplante Wahl der Abiturprüfungsfächer überprüfen: die fünf Prüfungen P1 bis P5
und die besondere Lernleistung (BLL). Sieben Regeln werden mit grünem oder rotem
Daumen angezeigt, dazu Hinweise, welche schriftliche Prüfung auf grundlegendem
Anforderungsniveau die BLL ersetzen kann.
.
A single window in which pupils check a planned choice of Abitur examination
subjects: the five examinations P1 to P5 and the special learning achievement
(BLL). Seven rules are shown as a green thumbs-up or a red thumbs-down, with hints
on which basic-level written examination the BLL may replace.")
# Libraries from the binary (dpkg-shlibdeps), plus what is loaded at run time: the X11
# platform plugin of Qt and the font the window is drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")

include(CPack)
