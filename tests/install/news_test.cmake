# SPDX-License-Identifier: MIT
# NEWS.md as the metainfo, the manual page and the Debian changelog read it, on a fixture of two
# releases: newest first, points continued over lines, XML's special characters, weekdays.
#   cmake -DSOURCE_DIR=... -DNEWS=... -DVERSION=... -DWORK=... -P news_test.cmake
set(PROJECT_VERSION "${VERSION}")
include(${SOURCE_DIR}/cmake/News.cmake)
varnel_read_news("${NEWS}" "Somebody <somebody@example.org>")

function(expect what text expected)
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${what} lacks:\n${expected}\n--- it is:\n${text}")
    endif()
endfunction()

if(NOT VARNEL_RELEASE_DATE STREQUAL "2027-03-01")
    message(FATAL_ERROR "release date '${VARNEL_RELEASE_DATE}', expected the newest, 2027-03-01")
endif()

expect(metainfo "${VARNEL_METAINFO_RELEASES}" "<release version=\"1.1.0\" date=\"2027-03-01\">
      <description>
        <ul>
          <li>Rows &amp; &lt;levels&gt; fixed.</li>
          <li>A point on two lines, continued here.</li>
        </ul>
      </description>
    </release>
    <release version=\"1.0.0\" date=\"2026-12-22\">")

expect(changelog "${VARNEL_DEBIAN_CHANGELOG}" "varnel (1.1.0) unstable; urgency=medium

  * Rows & <levels> fixed.
  * A point on two lines,
    continued here.

 -- Somebody <somebody@example.org>  Mon, 1 Mar 2027 00:00:00 +0000

varnel (1.0.0) unstable; urgency=medium

  * The first.

 -- Somebody <somebody@example.org>  Tue, 22 Dec 2026 00:00:00 +0000
")

# dpkg reads every entry, without a warning.
file(WRITE "${WORK}/changelog" "${VARNEL_DEBIAN_CHANGELOG}")
execute_process(COMMAND dpkg-parsechangelog -l "${WORK}/changelog" --all --format rfc822
    OUTPUT_VARIABLE entries ERROR_VARIABLE warnings RESULT_VARIABLE status)
string(REGEX MATCHALL "\nVersion: [^\n]*" versions "\n${entries}")
list(TRANSFORM versions REPLACE "\nVersion: " "")
if(NOT status EQUAL 0 OR warnings OR NOT versions STREQUAL "1.1.0;1.0.0")
    message(FATAL_ERROR "dpkg-parsechangelog: status ${status}, versions '${versions}', ${warnings}")
endif()

# The files' time is the newest entry's, as dpkg reads it: midnight of 1 March 2027, after a 29 February
# that 2027 does not have.
execute_process(COMMAND dpkg-parsechangelog -l "${WORK}/changelog" -S Timestamp OUTPUT_VARIABLE timestamp
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT VARNEL_RELEASE_EPOCH STREQUAL timestamp OR NOT timestamp STREQUAL "1803859200")
    message(FATAL_ERROR "release epoch '${VARNEL_RELEASE_EPOCH}', dpkg reads '${timestamp}', expected 1803859200")
endif()

# The epoch of dates about leap days and the turn of a year, as date(1) gives them.
foreach(case "1970-01-01 0" "2000-02-29 951782400" "2000-03-01 951868800" "2026-12-31 1798675200"
        "2027-01-01 1798761600" "2028-02-28 1835308800" "2100-03-01 4107542400")
    string(REPLACE " " ";" case "${case}")
    list(GET case 0 date)
    list(GET case 1 expected)
    varnel_epoch(${date} seconds)
    if(NOT seconds STREQUAL expected)
        message(FATAL_ERROR "the epoch of ${date} is ${seconds}, expected ${expected}")
    endif()
endforeach()
message(STATUS "NEWS.md gives the metainfo, the date, its epoch and the changelog of both releases")
