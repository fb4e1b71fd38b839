# SPDX-License-Identifier: MIT
# Read by CPack before it packs: the archives' times and every file's are SOURCE_DATE_EPOCH, so that
# two builds of one source give the same package. A builder's own epoch stands.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_VARNEL_RELEASE_EPOCH}")
endif()
