# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The release notes, NEWS.md, are written once per release; the Debian
# changelog and the AppStream <releases> are made from them, so the three
# never disagree.
#
#   caldrix_read_release_notes(<file>)
#       Reads the notes (format: the top of NEWS.md) and sets, newest release
#       first (i = 0, 1, ...): CALDRIX_RELEASE_COUNT, CALDRIX_RELEASE_<i>_VERSION,
#       _DATE (yyyy-mm-dd), _EPOCH (its midnight UTC in seconds since 1970,
#       for SOURCE_DATE_EPOCH), _RFC2822 (the changelog's date), _ITEM_COUNT
#       and _ITEM_<j>, each item's text with its line breaks as written.
#       A malformed file stops with the file and line at fault.
#   caldrix_check_release_version(<version>)
#       Stops unless the newest release is <version>.
#   caldrix_debian_changelog(<output file> <package> <maintainer>)
#   caldrix_appstream_releases(<variable>)
#       The <releases> element, indented for a child of <component>.
#
# As a script, for checks outside a configure run:
#   cmake -DNOTES=<file> -DVERSION=<version> [-DCHANGELOG=<file> -DPACKAGE=<name>
#         -DMAINTAINER=<contact>] [-DRELEASES=<file>] -P ReleaseNotes.cmake

# Each line of a release may have this many bytes, so that the changelog's
# "  * " and "    " prefixes keep it within 80 columns.
set(_CALDRIX_NOTES_LINE_LIMIT 78)

# Days since 1970-01-01 of a date (Howard Hinnant's days_from_civil; years
# after 0 only) and its weekday, 0 = Sunday.
function(_caldrix_days_from_civil out year month day)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

function(_caldrix_release_dates prefix date where)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "${where}: the date \"${date}\" is not yyyy-mm-dd")
  endif()
  set(year_text ${CMAKE_MATCH_1})
  set(day_text ${CMAKE_MATCH_3})
  # Leading zeros would read as octal in math(EXPR).
  string(REGEX REPLACE "^0([0-9])" "\\1" month "${CMAKE_MATCH_2}")
  string(REGEX REPLACE "^0([0-9])" "\\1" day "${day_text}")
  string(REGEX REPLACE "^0+([0-9])" "\\1" year "${year_text}")
  _caldrix_days_from_civil(days ${year} ${month} ${day})
  _caldrix_days_from_civil(days_of_first ${year} ${month} 1)
  math(EXPR next_month "${month} % 12 + 1")
  math(EXPR next_year "${year} + ${month} / 12")
  _caldrix_days_from_civil(days_of_next ${next_year} ${next_month} 1)
  math(EXPR month_length "${days_of_next} - ${days_of_first}")
  if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER month_length)
    message(FATAL_ERROR "${where}: there is no date ${date}")
  endif()
  math(EXPR weekday "(${days} + 4) % 7") # 1970-01-01 was a Thursday
  list(GET _CALDRIX_WEEKDAYS ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET _CALDRIX_MONTHS ${month_index} month_name)
  math(EXPR epoch "${days} * 86400")
  set(${prefix}_EPOCH "${epoch}" PARENT_SCOPE)
  set(${prefix}_RFC2822 "${weekday_name}, ${day_text} ${month_name} ${year_text} 00:00:00 +0000"
      PARENT_SCOPE)
endfunction()
set(_CALDRIX_WEEKDAYS Sun Mon Tue Wed Thu Fri Sat)
set(_CALDRIX_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

function(caldrix_read_release_notes file)
  file(READ "${file}" text)
  get_filename_component(name "${file}" NAME)
  set(line_number 0)
  set(release -1)
  set(item -1)
  set(exported CALDRIX_RELEASE_COUNT)
  # The text is taken apart by hand, line by line, rather than as a CMake
  # list, which would split at ";" and keep "[...]" together.
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${text}" ${end} -1 text)
    endif()
    math(EXPR line_number "${line_number} + 1")
    set(where "${name}:${line_number}")

    if(line MATCHES "^## ")
      if(NOT line MATCHES "^## ([0-9]+(\\.[0-9]+)*) \\(([^)]*)\\)$")
        message(FATAL_ERROR "${where}: a release heading is \"## <version> (<yyyy-mm-dd>)\"")
      endif()
      set(version "${CMAKE_MATCH_1}")
      set(date "${CMAKE_MATCH_3}")
      if(release GREATER_EQUAL 0)
        if(item LESS 0)
          message(FATAL_ERROR "${where}: release ${previous_version} lists no change")
        endif()
        if(NOT previous_version VERSION_GREATER version)
          message(FATAL_ERROR "${where}: ${version} follows ${previous_version}; the newest release comes first")
        endif()
        math(EXPR CALDRIX_RELEASE_${release}_ITEM_COUNT "${item} + 1")
      endif()
      math(EXPR release "${release} + 1")
      set(item -1)
      set(prefix CALDRIX_RELEASE_${release})
      set(${prefix}_VERSION "${version}")
      set(${prefix}_DATE "${date}")
      _caldrix_release_dates(${prefix} "${date}" "${where}")
      list(APPEND exported ${prefix}_VERSION ${prefix}_DATE ${prefix}_EPOCH ${prefix}_RFC2822 ${prefix}_ITEM_COUNT)
      set(previous_version "${version}")
    elseif(release LESS 0 OR line STREQUAL "")
      # The introduction before the first release, and blank lines.
    else()
      string(LENGTH "${line}" length)
      if(length GREATER _CALDRIX_NOTES_LINE_LIMIT)
        message(FATAL_ERROR "${where}: the line is longer than ${_CALDRIX_NOTES_LINE_LIMIT} columns")
      endif()
      if(line MATCHES "^- (.*)$")
        math(EXPR item "${item} + 1")
        set(CALDRIX_RELEASE_${release}_ITEM_${item} "${CMAKE_MATCH_1}")
        list(APPEND exported CALDRIX_RELEASE_${release}_ITEM_${item})
      elseif(line MATCHES "^  ([^ ].*)$" AND item GREATER_EQUAL 0)
        string(APPEND CALDRIX_RELEASE_${release}_ITEM_${item} "\n${CMAKE_MATCH_1}")
      else()
        message(FATAL_ERROR
          "${where}: inside a release, a line starts a change (\"- \") or continues one (two blanks)")
      endif()
    endif()
  endwhile()
  if(release LESS 0)
    message(FATAL_ERROR "${name}: no release (\"## <version> (<yyyy-mm-dd>)\")")
  endif()
  if(item LESS 0)
    message(FATAL_ERROR "${name}: release ${previous_version} lists no change")
  endif()
  math(EXPR CALDRIX_RELEASE_${release}_ITEM_COUNT "${item} + 1")
  math(EXPR CALDRIX_RELEASE_COUNT "${release} + 1")
  foreach(variable IN LISTS exported)
    set(${variable} "${${variable}}" PARENT_SCOPE)
  endforeach()
endfunction()

function(caldrix_check_release_version version)
  if(NOT CALDRIX_RELEASE_0_VERSION STREQUAL version)
    message(FATAL_ERROR
      "The newest release in NEWS.md is ${CALDRIX_RELEASE_0_VERSION}, but the project version in "
      "CMakeLists.txt is ${version}. A release sets both (docs/releasing.md).")
  endif()
endfunction()

# The Debian changelog (deb-changelog(5)): one entry per release, the items
# as "*" lines with the line breaks of the notes.
function(caldrix_debian_changelog output package maintainer)
  set(changelog "")
  math(EXPR last "${CALDRIX_RELEASE_COUNT} - 1")
  foreach(release RANGE ${last})
    set(prefix CALDRIX_RELEASE_${release})
    if(release GREATER 0)
      string(APPEND changelog "\n")
    endif()
    string(APPEND changelog "${package} (${${prefix}_VERSION}) unstable; urgency=medium\n\n")
    math(EXPR last_item "${${prefix}_ITEM_COUNT} - 1")
    foreach(item RANGE ${last_item})
      string(REPLACE "\n" "\n    " lines "${${prefix}_ITEM_${item}}")
      string(APPEND changelog "  * ${lines}\n")
    endforeach()
    string(APPEND changelog "\n -- ${maintainer}  ${${prefix}_RFC2822}\n")
  endforeach()
  file(WRITE "${output}" "${changelog}")
endfunction()

function(_caldrix_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  string(REGEX REPLACE "`([^`]+)`" "<code>\\1</code>" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(caldrix_appstream_releases out)
  set(xml "  <releases>\n")
  math(EXPR last "${CALDRIX_RELEASE_COUNT} - 1")
  foreach(release RANGE ${last})
    set(prefix CALDRIX_RELEASE_${release})
    string(APPEND xml "    <release version=\"${${prefix}_VERSION}\" date=\"${${prefix}_DATE}\">\n"
                      "      <description>\n        <ul>\n")
    math(EXPR last_item "${${prefix}_ITEM_COUNT} - 1")
    foreach(item RANGE ${last_item})
      _caldrix_xml_text(text "${${prefix}_ITEM_${item}}")
      string(APPEND xml "          <li>${text}</li>\n")
    endforeach()
    string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
  endforeach()
  string(APPEND xml "  </releases>")
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  caldrix_read_release_notes("${NOTES}")
  caldrix_check_release_version("${VERSION}")
  if(DEFINED CHANGELOG)
    caldrix_debian_changelog("${CHANGELOG}" "${PACKAGE}" "${MAINTAINER}")
  endif()
  if(DEFINED RELEASES)
    caldrix_appstream_releases(xml)
    file(WRITE "${RELEASES}" "${xml}\n")
  endif()
endif()
