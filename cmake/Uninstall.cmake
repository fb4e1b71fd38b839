# SPDX-License-Identifier: MIT
# Removes what the last `cmake --install` put in place: the files that install_manifest.txt lists
# (under DESTDIR, when it is set, as the install's were), then each folder that the installs there
# made, deepest first, where it is empty.
#   cmake -DBUILD_DIR=... -P Uninstall.cmake   (the target `uninstall`)
if(NOT EXISTS "${BUILD_DIR}/install_manifest.txt")
    message(FATAL_ERROR "${BUILD_DIR}/install_manifest.txt: nothing was installed from this build")
endif()
file(STRINGS "${BUILD_DIR}/install_manifest.txt" files)
foreach(file IN LISTS files)
    set(file "$ENV{DESTDIR}${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        message(STATUS "Removing ${file}")
        file(REMOVE "${file}")
    endif()
endforeach()
if(EXISTS "${BUILD_DIR}/install_folders.txt")
    file(STRINGS "${BUILD_DIR}/install_folders.txt" folders)
    list(REMOVE_AT folders 0) # the destination
    list(REMOVE_DUPLICATES folders)
    # A folder sorts before the folders within it: descending, they come first.
    list(SORT folders ORDER DESCENDING)
    foreach(folder IN LISTS folders)
        file(GLOB inside LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
        if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}" AND NOT inside)
            message(STATUS "Removing ${folder}/")
            file(REMOVE_RECURSE "${folder}")
        endif()
    endforeach()
    file(REMOVE "${BUILD_DIR}/install_folders.txt")
endif()
