# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, by the GNU directory names: the game, its desktop entry and
# icons, its software centre metadata, its manual page, its copyright and changelog. The installed
# game needs nothing else: every picture is inside the program.

include(GNUInstallDirs)
# Debian's policy puts games in /usr/games: the package always has the game there (cmake/Package.cmake).
set(VARNEL_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Where the game goes, relative to the prefix (bin; games for the Debian package)")

set(VARNEL_APP_ID org.varnel.Varnel)
set(VARNEL_MAINTAINER "The Varnel developers <developers@varnel.org>")

include(cmake/News.cmake)
varnel_read_news("${PROJECT_SOURCE_DIR}/NEWS.md" "${VARNEL_MAINTAINER}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/NEWS.md")

set(VARNEL_DATA_OUT "${PROJECT_BINARY_DIR}/data")
configure_file(data/${VARNEL_APP_ID}.metainfo.xml.in ${VARNEL_DATA_OUT}/${VARNEL_APP_ID}.metainfo.xml @ONLY)
configure_file(data/varnel.6.in ${VARNEL_DATA_OUT}/varnel.6 @ONLY)
file(WRITE ${VARNEL_DATA_OUT}/changelog.new "${VARNEL_DEBIAN_CHANGELOG}")
file(COPY_FILE ${VARNEL_DATA_OUT}/changelog.new ${VARNEL_DATA_OUT}/changelog ONLY_IF_DIFFERENT)

# Compressed as Debian wants them: at the highest level, without a time stamp, so that every build
# of one source gives the same bytes.
foreach(doc varnel.6 changelog)
    add_custom_command(OUTPUT ${VARNEL_DATA_OUT}/${doc}.gz
        COMMAND gzip -9 -n -c ${VARNEL_DATA_OUT}/${doc} > ${VARNEL_DATA_OUT}/${doc}.gz
        DEPENDS ${VARNEL_DATA_OUT}/${doc}
        VERBATIM)
    list(APPEND VARNEL_COMPRESSED ${VARNEL_DATA_OUT}/${doc}.gz)
endforeach()
add_custom_target(varnel_docs ALL DEPENDS ${VARNEL_COMPRESSED})

# The folders that the install makes are noted beside install_manifest.txt, so that the uninstall
# (cmake/Uninstall.cmake) removes them again, and no folder that was there before. The note is of
# the last install's destination, as the manifest is; installing there again adds to it.
set(VARNEL_INSTALL_FOLDERS "${VARNEL_INSTALL_BINDIR}" "${CMAKE_INSTALL_DATADIR}/applications"
    "${CMAKE_INSTALL_DATADIR}/metainfo" "${CMAKE_INSTALL_MANDIR}/man6"
    "${CMAKE_INSTALL_DATAROOTDIR}/doc/varnel")
foreach(size 16x16 32x32 48x48 64x64 128x128 256x256 scalable)
    list(APPEND VARNEL_INSTALL_FOLDERS "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps")
endforeach()
install(CODE "
    set(note \"${PROJECT_BINARY_DIR}/install_folders.txt\")
    set(destination \"destination \$ENV{DESTDIR}|\${CMAKE_INSTALL_PREFIX}\")
    set(made \"\")
    if(EXISTS \"\${note}\")
        file(STRINGS \"\${note}\" before)
        list(POP_FRONT before last)
        if(last STREQUAL destination)
            list(JOIN before \"\\n\" made)
            string(APPEND made \"\\n\")
        endif()
    endif()
    foreach(folder ${VARNEL_INSTALL_FOLDERS})
        if(IS_ABSOLUTE \"\${folder}\")
            set(path \"\$ENV{DESTDIR}\${folder}\")
        else()
            set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
        endif()
        # Up to the first folder that is there: the root, if nothing else.
        while(NOT EXISTS \"\${path}\")
            string(APPEND made \"\${path}\\n\")
            get_filename_component(path \"\${path}\" DIRECTORY)
        endwhile()
    endforeach()
    file(WRITE \"\${note}\" \"\${destination}\\n\${made}\")
")
install(TARGETS varnel RUNTIME DESTINATION ${VARNEL_INSTALL_BINDIR})
# The desktop entry starts the game by its full installed path, which only the install knows: a
# launcher's PATH need not hold /usr/games (root's does not). Written aside for each destination, so
# that installs running side by side share no file.
if(IS_ABSOLUTE "${VARNEL_INSTALL_BINDIR}")
    set(VARNEL_EXEC_AT_INSTALL "${VARNEL_INSTALL_BINDIR}/varnel")
else()
    set(VARNEL_EXEC_AT_INSTALL "\${CMAKE_INSTALL_PREFIX}/${VARNEL_INSTALL_BINDIR}/varnel")
endif()
set(VARNEL_DESKTOP_IN "${PROJECT_SOURCE_DIR}/data/${VARNEL_APP_ID}.desktop.in")
install(CODE "
    set(VARNEL_EXEC \"${VARNEL_EXEC_AT_INSTALL}\")
    string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(aside \"${VARNEL_DATA_OUT}/desktop-\${destination}\")
    configure_file(\"${VARNEL_DESKTOP_IN}\" \"\${aside}/${VARNEL_APP_ID}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
        TYPE FILE FILES \"\${aside}/${VARNEL_APP_ID}.desktop\")
    file(REMOVE_RECURSE \"\${aside}\")
")
# The same entry for the configured prefix, which the tests validate.
cmake_path(ABSOLUTE_PATH VARNEL_INSTALL_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
    OUTPUT_VARIABLE VARNEL_EXEC)
string(APPEND VARNEL_EXEC /varnel)
configure_file(${VARNEL_DESKTOP_IN} ${VARNEL_DATA_OUT}/${VARNEL_APP_ID}.desktop @ONLY)
install(FILES ${VARNEL_DATA_OUT}/${VARNEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES assets/hicolor/${size}x${size}/apps/${VARNEL_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES assets/hicolor/scalable/apps/${VARNEL_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VARNEL_DATA_OUT}/varnel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Named after the package, as Debian's policy asks; GNUInstallDirs' DOCDIR bears the project's name.
install(FILES data/copyright ${VARNEL_DATA_OUT}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/varnel)

# The folders that the install made are open to everyone, whatever the umask they were made under;
# those that were there before keep their modes.
install(CODE "
    file(STRINGS \"${PROJECT_BINARY_DIR}/install_folders.txt\" made)
    list(POP_FRONT made destination)
    foreach(folder IN LISTS made)
        if(IS_DIRECTORY \"\${folder}\" AND NOT IS_SYMLINK \"\${folder}\")
            file(CHMOD \"\${folder}\" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()
")

add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
    VERBATIM)
