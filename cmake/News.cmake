# SPDX-License-Identifier: MIT
# NEWS.md is where each release is written down. This reads it and gives the newest release's date
# (for the manual page, and as the time of every file the package holds), the software centre's
# <release> entries and the Debian changelog.
#
# A release is "## <version>", then its date (YYYY-MM-DD) on a line of its own, then points
# "- ...", each continued on lines indented by two spaces.

# The weekday of a date, by Zeller's congruence: RFC 5322 dates, which the Debian changelog uses,
# carry one.
function(_varnel_weekday year month day out)
    if(month LESS 3)
        math(EXPR month "${month} + 12")
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400) % 7")
    list(GET _varnel_weekdays ${h} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()
set(_varnel_weekdays Sat Sun Mon Tue Wed Thu Fri)
set(_varnel_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

function(_varnel_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# varnel_epoch(YYYY-MM-DD OUT): midnight UTC of the date in seconds since 1970, counted as days
# from the civil date (years of 400 from 1 March, so that a leap day ends its year).
function(varnel_epoch date out)
    string(SUBSTRING "${date}" 0 4 y)
    string(SUBSTRING "${date}" 5 2 m)
    string(SUBSTRING "${date}" 8 2 d)
    math(EXPR m "${m}")
    math(EXPR d "${d}")
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR doy "(153 * ((${m} + 9) % 12) + 2) / 5 + ${d} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR seconds "(${era} * 146097 + ${doe} - 719468) * 86400")
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# varnel_read_news(FILE MAINTAINER) sets VARNEL_RELEASE_DATE, VARNEL_RELEASE_EPOCH,
# VARNEL_METAINFO_RELEASES and VARNEL_DEBIAN_CHANGELOG; it stops the configuration when the newest release is not
# PROJECT_VERSION, so that a new version cannot go out without its notes.
function(varnel_read_news file maintainer)
    file(STRINGS "${file}" lines ENCODING UTF-8)
    set(releases "")
    set(changelog "")
    set(version "")
    set(newest "")
    set(newest_date "")
    # Each release is closed when the next begins, and once more after the last line.
    list(APPEND lines "## <end>")
    foreach(line IN LISTS lines)
        if(line MATCHES "^## (.+)$")
            if(version)
                if(NOT date)
                    message(FATAL_ERROR "${file}: release ${version} has no date line")
                endif()
                _varnel_xml_escape("${point}" point_xml)
                if(point)
                    string(APPEND items "          <li>${point_xml}</li>\n")
                    string(APPEND entries "  * ${point_text}\n")
                endif()
                string(APPEND releases
                    "    <release version=\"${version}\" date=\"${date}\">\n"
                    "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n"
                    "    </release>\n")
                string(SUBSTRING "${date}" 0 4 y)
                string(SUBSTRING "${date}" 5 2 m)
                string(SUBSTRING "${date}" 8 2 d)
                math(EXPR m "${m}")
                math(EXPR d "${d}")
                _varnel_weekday(${y} ${m} ${d} weekday)
                math(EXPR mi "${m} - 1")
                list(GET _varnel_months ${mi} month)
                string(APPEND changelog
                    "varnel (${version}) unstable; urgency=medium\n\n${entries}\n"
                    " -- ${maintainer}  ${weekday}, ${d} ${month} ${y} 00:00:00 +0000\n\n")
            endif()
            set(version "${CMAKE_MATCH_1}")
            if(version STREQUAL "<end>")
                break()
            endif()
            if(NOT newest)
                set(newest "${version}")
            endif()
            set(date "")
            set(point "")
            set(point_text "")
            set(items "")
            set(entries "")
        elseif(version AND NOT date AND line MATCHES "^([0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9])$")
            set(date "${CMAKE_MATCH_1}")
            if(NOT newest_date)
                set(newest_date "${date}")
            endif()
        elseif(version AND line MATCHES "^- (.*)$")
            if(point)
                _varnel_xml_escape("${point}" point_xml)
                string(APPEND items "          <li>${point_xml}</li>\n")
                string(APPEND entries "  * ${point_text}\n")
            endif()
            set(point "${CMAKE_MATCH_1}")
            set(point_text "${CMAKE_MATCH_1}")
        elseif(point AND line MATCHES "^  (.*)$")
            string(APPEND point " ${CMAKE_MATCH_1}")
            string(APPEND point_text "\n    ${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT newest STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "${file}: the newest release is '${newest}', but the project's version is "
            "${PROJECT_VERSION}: write the new release's notes first")
    endif()
    string(STRIP "${releases}" releases)
    varnel_epoch(${newest_date} epoch)
    set(VARNEL_RELEASE_EPOCH "${epoch}" PARENT_SCOPE)
    set(VARNEL_RELEASE_DATE "${newest_date}" PARENT_SCOPE)
    set(VARNEL_METAINFO_RELEASES "    ${releases}" PARENT_SCOPE)
    set(VARNEL_DEBIAN_CHANGELOG "${changelog}" PARENT_SCOPE)
endfunction()
