# Run by CPack on the package's tree after the installation and before the .deb is made: the
# manual page goes in compressed, as Debian's man expects, and the game is also reachable in
# /usr/games, where Debian keeps its games (the program itself stays in /usr/bin, beside which
# it finds share/molverane-kob).
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
execute_process(COMMAND gzip -n -9 -f "${usr}/share/man/man6/molverane-kob.6" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not compress the manual page in ${usr}")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(CREATE_LINK ../bin/molverane-kob "${usr}/games/molverane-kob" SYMBOLIC)
