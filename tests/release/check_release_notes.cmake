# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The release notes reader (cmake/ReleaseNotes.cmake) on a table of notes:
# the faults it must stop at, with the message it must give, and a file
# whose changelog and AppStream releases are compared line by line.
#   cmake -DSCRIPT=<ReleaseNotes.cmake> -DWORK=<folder> -P check_release_notes.cmake

set(cases "")
macro(add_case name version error notes)
  list(APPEND cases ${name})
  set(${name}_version "${version}")
  set(${name}_error "${error}")
  set(${name}_notes "${notes}")
endmacro()

add_case(newest_is_not_the_project_version 2.0 "is 1.1, but the project version in CMakeLists.txt is 2.0" [=[
## 1.1 (2026-12-15)

- A change.
]=])
add_case(older_release_first 1.0 "1.1 follows 1.0; the newest release comes first" [=[
## 1.0 (2026-12-15)

- A change.

## 1.1 (2026-12-16)

- A change.
]=])
add_case(release_without_change 1.1 "release 1.1 lists no change" [=[
## 1.1 (2026-12-15)

## 1.0 (2026-12-01)

- A change.
]=])
add_case(last_release_without_change 1.1 "release 1.0 lists no change" [=[
## 1.1 (2026-12-15)

- A change.

## 1.0 (2026-12-01)
]=])
add_case(no_release 1.0 "no release" [=[
# Notes

Nothing released yet.
]=])
add_case(heading_without_date 1.0 "NEWS.md:1: a release heading is" [=[
## 1.0

- A change.
]=])
add_case(february_29_of_a_common_year 1.0 "NEWS.md:1: there is no date 2026-02-29" [=[
## 1.0 (2026-02-29)

- A change.
]=])
add_case(month_13 1.0 "there is no date 2026-13-01" [=[
## 1.0 (2026-13-01)

- A change.
]=])
add_case(text_outside_a_change 1.0 "NEWS.md:3: inside a release, a line starts a change" [=[
## 1.0 (2026-12-15)
- A change.
Not a change.
]=])
add_case(line_longer_than_78_columns 1.0 "NEWS.md:3: the line is longer than 78 columns" [=[
## 1.0 (2026-12-15)

- A change whose one line runs on well beyond what one changelog line may hold.
]=])

# Two releases with the characters that CMake lists, XML and Markdown treat
# specially, and a leap day.
add_case(two_releases 1.1 "" [=[
# Release notes

Text before the first release is not read.

## 1.1 (2028-02-29)

- Boxes & matrix: `a < b` and "b > a"; [not a link].
  Second line of the first change.
- Second change.

## 1.0 (2026-01-05)

- First release.
]=])
set(expected_changelog [=[
caldrix (1.1) unstable; urgency=medium

  * Boxes & matrix: `a < b` and "b > a"; [not a link].
    Second line of the first change.
  * Second change.

 -- Someone <someone@example.org>  Tue, 29 Feb 2028 00:00:00 +0000

caldrix (1.0) unstable; urgency=medium

  * First release.

 -- Someone <someone@example.org>  Mon, 05 Jan 2026 00:00:00 +0000
]=])
set(expected_releases [=[
  <releases>
    <release version="1.1" date="2028-02-29">
      <description>
        <ul>
          <li>Boxes &amp; matrix: <code>a &lt; b</code> and "b &gt; a"; [not a link]. Second line of the first change.</li>
          <li>Second change.</li>
        </ul>
      </description>
    </release>
    <release version="1.0" date="2026-01-05">
      <description>
        <ul>
          <li>First release.</li>
        </ul>
      </description>
    </release>
  </releases>
]=])

set(failed "")
foreach(case IN LISTS cases)
  set(dir ${WORK}/${case})
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/NEWS.md "${${case}_notes}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DNOTES=${dir}/NEWS.md -DVERSION=${${case}_version}
            -DCHANGELOG=${dir}/changelog -DPACKAGE=caldrix "-DMAINTAINER=Someone <someone@example.org>"
            -DRELEASES=${dir}/releases.xml -P ${SCRIPT}
    RESULT_VARIABLE status ERROR_VARIABLE messages)
  string(REGEX REPLACE "[ \n]+" " " messages "${messages}") # CMake wraps its messages
  if(${case}_error)
    string(FIND "${messages}" "${${case}_error}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      list(APPEND failed ${case})
      message("${case}: expected a stop with \"${${case}_error}\", got status ${status}: ${messages}")
    endif()
  elseif(NOT status EQUAL 0)
    list(APPEND failed ${case})
    message("${case}: ${messages}")
  else()
    file(READ ${dir}/changelog changelog)
    file(READ ${dir}/releases.xml releases)
    if(NOT changelog STREQUAL expected_changelog OR NOT releases STREQUAL expected_releases)
      list(APPEND failed ${case})
      message("${case}: the changelog or the releases differ:\n${changelog}\n${releases}")
    endif()
    # What Debian's own tools read from it.
    execute_process(COMMAND dpkg-parsechangelog -l ${dir}/changelog --format rfc822 --all
                    OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "\nVersion: [^\n]*" versions "\n${entries}")
    if(NOT versions STREQUAL "\nVersion: 1.1;\nVersion: 1.0")
      list(APPEND failed ${case})
      message("${case}: dpkg-parsechangelog reads the versions \"${versions}\"")
    endif()
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Failed: ${failed}")
endif()
