# SPDX-License-Identifier: MIT
# Run by CPack after it packed: packs the game's package again with dpkg-deb, from the same files and
# control data. CPack's own archive has its control member in gzip and takes each folder's mode from
# the builder's umask.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/PackageBuild.cmake")

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(staged "${CPACK_TOPLEVEL_DIRECTORY}/repack")
    file(REMOVE_RECURSE "${staged}")
    varnel_run(dpkg-deb --raw-extract "${deb}" "${staged}")
    varnel_pack("${staged}" "${deb}")
    file(REMOVE_RECURSE "${staged}")
endforeach()
