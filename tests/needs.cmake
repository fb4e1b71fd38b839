# SPDX-License-Identifier: MIT
# What a test needs beyond the build. A test whose tools are missing is left out, and one message at
# the end of the configuration names the tests and what they lack, so that a packager's build with
# only the run and build dependencies still configures. With VARNEL_REQUIRE_ALL_TESTS (on in the
# presets that scripts/test and CI use) a missing tool stops the configuration instead.

option(VARNEL_REQUIRE_ALL_TESTS "Stop the configuration where a test's tool is missing" OFF)

# varnel_needs(OUT [PROGRAMS name...] [FILES path...] [PYTHON3_MODULES module...] FOR test...):
# PYTHON3_MODULES are imported by /usr/bin/python3.
# OUT is true when everything named is there; otherwise the tests are noted as left out. A program
# found is in the cache variable of its name in capitals, '-' as '_' (clang-format: CLANG_FORMAT).
function(varnel_needs out)
    cmake_parse_arguments(PARSE_ARGV 1 need "" "" "PROGRAMS;FILES;PYTHON3_MODULES;FOR")
    set(missing "")
    foreach(program IN LISTS need_PROGRAMS)
        string(TOUPPER "${program}" variable)
        string(REPLACE "-" "_" variable "${variable}")
        find_program(${variable} ${program})
        if(NOT ${variable})
            list(APPEND missing ${program})
        endif()
    endforeach()
    foreach(file IN LISTS need_FILES)
        if(NOT EXISTS "${file}")
            list(APPEND missing ${file})
        endif()
    endforeach()
    # Debian's own Python, where its python3-* packages put their modules.
    if(need_PYTHON3_MODULES)
        find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
    endif()
    foreach(module IN LISTS need_PYTHON3_MODULES)
        set(status 1)
        if(DEBIAN_PYTHON3)
            execute_process(COMMAND ${DEBIAN_PYTHON3} -c "import ${module}" RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_QUIET)
        endif()
        if(NOT status EQUAL 0)
            list(APPEND missing "python3-${module}")
        endif()
    endforeach()
    if(missing)
        varnel_leave_out("${need_FOR}" ${missing})
        set(${out} FALSE PARENT_SCOPE)
    else()
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()

# varnel_leave_out(TESTS WHAT...): notes that TESTS (a list, or words that name a group) are left out
# for want of WHAT.
function(varnel_leave_out tests)
    set_property(GLOBAL APPEND PROPERTY VARNEL_LEFT_OUT "${tests}")
    set_property(GLOBAL APPEND PROPERTY VARNEL_MISSING ${ARGN})
endfunction()

# The one message, once every test has been declared.
function(varnel_report_left_out)
    get_property(left GLOBAL PROPERTY VARNEL_LEFT_OUT)
    if(NOT left)
        return()
    endif()
    get_property(missing GLOBAL PROPERTY VARNEL_MISSING)
    list(REMOVE_DUPLICATES missing)
    list(JOIN missing ", " missing)
    list(JOIN left ", " left)
    if(VARNEL_REQUIRE_ALL_TESTS)
        message(FATAL_ERROR "Every test is required, but these are missing: ${missing}. "
            "scripts/deps installs them. They are needed by: ${left}")
    endif()
    message(STATUS "Tests left out for want of ${missing} (scripts/deps installs them): ${left}")
endfunction()
