# SPDX-License-Identifier: MIT
# Included by the CPack scripts: packs a staged tree with dpkg-deb as Debian packs it, whatever the
# builder's umask: folders 0755, files 0644 or, where executable, 0755, owned by root, control and
# data in xz, every time SOURCE_DATE_EPOCH.

# varnel_run(COMMAND...): runs it and stops CPack with its output when it fails.
function(varnel_run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}:\n${out}")
    endif()
endfunction()

# varnel_pack(STAGED DEB): STAGED holds the package's files and its DEBIAN folder.
function(varnel_pack staged deb)
    varnel_run(chmod -R u=rwX,go=rX "${staged}")
    varnel_run(dpkg-deb --root-owner-group -Zxz --build "${staged}" "${deb}")
    file(CHMOD "${deb}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()
