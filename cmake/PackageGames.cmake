# SPDX-License-Identifier: MIT
# Run by CPack on the staged files, before it packs them: moves the game into usr/games for the
# Debian package when the build installs it elsewhere, and has the desktop entry start it there.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_VARNEL_INSTALL_BINDIR STREQUAL "games")
    set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
    if(NOT EXISTS "${root}/${CPACK_VARNEL_INSTALL_BINDIR}/varnel")
        message(FATAL_ERROR "the game is not staged at ${root}/${CPACK_VARNEL_INSTALL_BINDIR}/varnel")
    endif()
    file(MAKE_DIRECTORY "${root}/games")
    file(RENAME "${root}/${CPACK_VARNEL_INSTALL_BINDIR}/varnel" "${root}/games/varnel")
    # The desktop entry names the game by its path.
    set(entry "${root}/share/applications/org.varnel.Varnel.desktop")
    file(READ "${entry}" text)
    string(REPLACE "Exec=${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_VARNEL_INSTALL_BINDIR}/varnel\n"
        "Exec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/varnel\n" moved "${text}")
    if(moved STREQUAL text)
        message(FATAL_ERROR "${entry} does not start the game from ${CPACK_VARNEL_INSTALL_BINDIR}")
    endif()
    file(WRITE "${entry}" "${moved}")
    file(GLOB left "${root}/${CPACK_VARNEL_INSTALL_BINDIR}/*")
    if(NOT left)
        file(REMOVE_RECURSE "${root}/${CPACK_VARNEL_INSTALL_BINDIR}")
    endif()
endif()
