# SPDX-License-Identifier: MIT
# The debug information in a package of its own, as Debian's debhelper makes it: varnel-dbgsym holds
# /usr/lib/debug/.build-id/<id>.debug, where a debugger finds it by the program's build-id.
#
# Run twice by CPack. Before it packs (CPACK_PACKAGE_FILES unset), this moves the game's debug
# information aside and strips the game, and its compiler notes, as Debian's strip does. After it
# packed the game, this packs what was moved aside with dpkg-deb, whose archives take
# SOURCE_DATE_EPOCH as every time.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(staged "${CPACK_TOPLEVEL_DIRECTORY}/varnel-dbgsym")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}:\n${out}")
    endif()
endfunction()

if(NOT DEFINED CPACK_PACKAGE_FILES)
    set(game "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/games/varnel")
    execute_process(COMMAND env LC_ALL=C "${CPACK_VARNEL_READELF}" -n "${game}" OUTPUT_VARIABLE notes)
    if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
        message(FATAL_ERROR "${game} has no build-id")
    endif()
    set(debug "${staged}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
    file(REMOVE_RECURSE "${staged}")
    get_filename_component(debug_dir "${debug}" DIRECTORY)
    file(MAKE_DIRECTORY "${debug_dir}")
    run("${CPACK_VARNEL_OBJCOPY}" --only-keep-debug --compress-debug-sections "${game}" "${debug}")
    file(CHMOD "${debug}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    # Its copyright and changelog are the game's, as debhelper links them.
    file(MAKE_DIRECTORY "${staged}/usr/share/doc")
    file(CREATE_LINK varnel "${staged}/usr/share/doc/varnel-dbgsym" SYMBOLIC)
    run("${CPACK_VARNEL_OBJCOPY}" --strip-unneeded --remove-section=.comment --remove-section=.note
        "--add-gnu-debuglink=${debug}" "${game}")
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
run(dpkg-deb --root-owner-group -Zxz --build "${staged}" "${deb}")
message(STATUS "CPack: - package: ${deb} generated.")
