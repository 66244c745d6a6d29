# Installing the program and packing it as a Debian package.
#   cmake --install BUILD [--prefix DIR]      the program and the files around it (below)
#   (cd BUILD && cpack -G DEB)                 abiturwahl_VERSION_ARCH.deb
# Only the program is installed: no library, test, benchmark or fuzzer.
if(NOT ABITURWAHL_GUI)
    return()
endif()

include(GNUInstallDirs)
set(abiturwahl_docdir ${CMAKE_INSTALL_DATADIR}/doc/abiturwahl)
set(abiturwahl_icondir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The changelog's newest entry and the manual pages name the version of the project; a new
# version needs a new changelog entry.
foreach(file changelog abiturwahl.1 abiturwahl-jahrgang.1)
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/${file} head LIMIT_COUNT 2)
    if(NOT head MATCHES "[ (\"]${PROJECT_VERSION}[)\"]")
        message(FATAL_ERROR "packaging/${file} does not name version ${PROJECT_VERSION} at its top")
    endif()
endforeach()

# The manual pages and the changelog are installed compressed, as Debian wants them: gzip -9n,
# which stores no name and no time, so that every build gives the same bytes.
set(abiturwahl_gzipped)
foreach(file changelog abiturwahl.1 abiturwahl-jahrgang.1)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${file}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
        COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" sh ${PROJECT_SOURCE_DIR}/packaging/${file}
                ${PROJECT_BINARY_DIR}/packaging/${file}.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${file}
        VERBATIM)
    list(APPEND abiturwahl_gzipped ${PROJECT_BINARY_DIR}/packaging/${file}.gz)
endforeach()
add_custom_target(abiturwahl_packaging_files ALL DEPENDS ${abiturwahl_gzipped})

# The window and the command that checks a whole year group.
install(TARGETS abiturwahl abiturwahl-jahrgang RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# When installing stripped (cpack, cmake --install --strip), also drop the compiler's notes
# that strip keeps, as Debian's own packages do.
foreach(program abiturwahl abiturwahl-jahrgang)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/resources/abiturwahl.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/de.abiturwahl.Abiturwahl.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon at every size render.sh makes, and its SVG drawing as the scalable icon.
install(FILES ${PROJECT_SOURCE_DIR}/resources/abiturwahl.png
        DESTINATION ${abiturwahl_icondir}/32x32/apps)
foreach(size 16 22 24 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/abiturwahl_${size}.png
            DESTINATION ${abiturwahl_icondir}/${size}x${size}/apps RENAME abiturwahl.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/art/abiturwahl_icon.svg
        DESTINATION ${abiturwahl_icondir}/scalable/apps RENAME abiturwahl.svg)

install(FILES ${PROJECT_BINARY_DIR}/packaging/abiturwahl.1.gz
              ${PROJECT_BINARY_DIR}/packaging/abiturwahl-jahrgang.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# .reuse/dep5 is a machine-readable Debian copyright file of the whole source.
install(FILES ${PROJECT_SOURCE_DIR}/.reuse/dep5 DESTINATION ${abiturwahl_docdir} RENAME copyright)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${abiturwahl_docdir})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME abiturwahl)

# packaging/check-package on a package made from this build: lintian, the desktop entry, the
# AppStream metadata and the licence of every source file. A build with the sanitizers is no
# package anyone would ship, so it is not checked.
if(ABITURWAHL_TESTS AND NOT ABITURWAHL_SANITIZE)
    add_test(NAME package_checks
        COMMAND ${PROJECT_SOURCE_DIR}/packaging/check-package ${PROJECT_BINARY_DIR})
    set_tests_properties(package_checks PROPERTIES TIMEOUT 300)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME abiturwahl)
set(CPACK_PACKAGE_VENDOR "Abiturwahl")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Abiturwahl-Entwickler <abiturwahl@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Wahl der Abiturprüfungsfächer überprüfen / check Abitur exam subjects")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME abiturwahl)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis line is CPACK_PACKAGE_DESCRIPTION_SUMMARY (under 80 characters); this is the
# text below it, in lines of at most 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Ein Fenster, in dem Schülerinnen und Schüler der gymnasialen Oberstufe
ihre geplante Wahl der Abiturprüfungsfächer überprüfen: die fünf Prüfungen
P1 bis P5 und die besondere Lernleistung (BLL). Sieben Regeln werden mit
grünem oder rotem Daumen angezeigt, dazu Hinweise, welche schriftliche
Prüfung auf grundlegendem Anforderungsniveau die BLL ersetzen kann.
.
A single window in which pupils check a planned choice of Abitur
examination subjects: the five examinations P1 to P5 and the special
learning achievement (BLL). Seven rules are shown as a green thumbs-up or
a red thumbs-down, with hints on which basic-level written examination the
BLL may replace.
.
Mit abiturwahl-jahrgang prüft die Oberstufenkoordination die geplante Wahl
eines ganzen Jahrgangs auf einmal, aus einer Tabelle (CSV).
.
With abiturwahl-jahrgang, the coordinator checks a whole year group's
planned choices at once, from a spreadsheet saved as CSV.")
# Libraries from the binary (dpkg-shlibdeps), plus what is loaded at run time: the X11
# platform plugin of Qt and the font the window is drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")

include(CPack)
