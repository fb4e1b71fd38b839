# SPDX-License-Identifier: MIT
# The debug information in a package of its own, as Debian's debhelper makes it: varnel-dbgsym holds
# /usr/lib/debug/.build-id/<id>.debug, where a debugger finds it by the program's build-id.
#
# Run twice by CPack. Before it packs (CPACK_PACKAGE_FILES unset), this compresses the game's debug
# information with dwz, moves it aside and strips the game, and its compiler notes, as debhelper does.
# After it packed the game, this packs what was moved aside. A game built without debug information
# is only stripped, and has no debug package.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/PackageBuild.cmake")
set(staged "${CPACK_TOPLEVEL_DIRECTORY}/varnel-dbgsym")

if(NOT DEFINED CPACK_PACKAGE_FILES)
    file(REMOVE_RECURSE "${staged}")
    set(game "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/games/varnel")
    set(strip "${CPACK_VARNEL_OBJCOPY}" --strip-unneeded --remove-section=.comment --remove-section=.note)
    execute_process(COMMAND env LC_ALL=C "${CPACK_VARNEL_READELF}" -n -S "${game}" OUTPUT_VARIABLE notes)
    if(NOT notes MATCHES " [.]debug_info ")
        varnel_run(${strip} "${game}")
        file(GLOB stale "${CPACK_PACKAGE_DIRECTORY}/varnel-dbgsym_*.deb")
        if(stale)
            file(REMOVE ${stale})
        endif()
        return()
    endif()
    if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
        message(FATAL_ERROR "${game} has no build-id")
    endif()
    set(debug "${staged}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
    get_filename_component(debug_dir "${debug}" DIRECTORY)
    file(MAKE_DIRECTORY "${debug_dir}")
    varnel_run(dwz -- "${game}")
    varnel_run("${CPACK_VARNEL_OBJCOPY}" --only-keep-debug --compress-debug-sections "${game}" "${debug}")
    file(CHMOD "${debug}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    # Its copyright and changelog are the game's, as debhelper links them.
    file(MAKE_DIRECTORY "${staged}/usr/share/doc")
    file(CREATE_LINK varnel "${staged}/usr/share/doc/varnel-dbgsym" SYMBOLIC)
    varnel_run(${strip} "--add-gnu-debuglink=${debug}" "${game}")
    return()
endif()
if(NOT EXISTS "${staged}")
    return()
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
file(GLOB_RECURSE files RELATIVE "${staged}" "${staged}/usr/lib/*")
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${staged}" "${staged}/usr/*")
list(REMOVE_ITEM entries ${files})
# Kibibytes as dpkg counts them: each file rounded up, and one for each folder and link.
list(LENGTH entries size)
math(EXPR size "${size} + 1")
set(sums "")
foreach(file IN LISTS files)
    file(SIZE "${staged}/${file}" bytes)
    math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    file(MD5 "${staged}/${file}" md5)
    string(APPEND sums "${md5}  ${file}\n")
    string(REGEX REPLACE ".*/([0-9a-f]+)/([0-9a-f]+)[.]debug$" "\\1\\2" build_id "${file}")
endforeach()
file(MAKE_DIRECTORY "${staged}/DEBIAN")
file(WRITE "${staged}/DEBIAN/md5sums" "${sums}")
file(WRITE "${staged}/DEBIAN/control" "Package: varnel-dbgsym
Source: varnel
Version: ${CPACK_PACKAGE_VERSION}
Auto-Built-Package: debug-symbols
Architecture: ${arch}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Installed-Size: ${size}
Depends: varnel (= ${CPACK_PACKAGE_VERSION})
Section: debug
Priority: optional
Description: debug symbols for varnel
Build-Ids: ${build_id}
")
set(deb "${CPACK_PACKAGE_DIRECTORY}/varnel-dbgsym_${CPACK_PACKAGE_VERSION}_${arch}.deb")
varnel_pack("${staged}" "${deb}")
message(STATUS "CPack: - package: ${deb} generated.")
