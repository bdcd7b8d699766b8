# `make package`: the game as a Debian package, molverane-kob_VERSION_amd64.deb, built by CPack
# from the build tree: the program, KOB.000, the manual page, a desktop entry that opens the
# game in a terminal, and the papers that every Debian package carries.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/molverane-kob.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/molverane-kob)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME molverane-kob)
# The changelog goes in compressed, without a time stamp, so that two builds give one package.
set(KOB_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${KOB_CHANGELOG}
  COMMAND gzip -n -9 -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${KOB_CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_target(kob_changelog ALL DEPENDS ${KOB_CHANGELOG})
install(FILES ${KOB_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/molverane-kob)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME molverane-kob)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Mossgate Soft")
set(CPACK_PACKAGE_CONTACT "Mossgate Soft <games@mossgate-soft.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://mossgate-soft.example/molverane-kob")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "comic text adventure for an 80x25 text console")
set(CPACK_PACKAGE_DESCRIPTION "You wake up in chains in a damp cave under a glacier, a junior tax inspector
 sent to audit a town that has not paid a penny in three hundred years. Type
plain English commands and get yourself home past a gorilla, a troll with a
password and forty puzzles. Plays full screen in a terminal, or as plain text
for screen readers and scripts.")
# The program usually carries curses inside it (src/CMakeLists.txt), and curses reads the
# terminal descriptions of ncurses-base at run time; a program linked against the shared
# libraries also needs those, which dpkg-shlibdeps finds (libncursesw6 among them).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ncurses-base (>= 6.1)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ncurses-term")
find_program(KOB_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KOB_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/finish_package.cmake)
include(CPack)
