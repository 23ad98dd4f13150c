# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The files the build makes for the package carry the project's identity:
# the changelog's newest entry and maintainer, the metadata's newest release,
# homepage and screenshot (a file of this source tree, at this release's
# tag), and both pass their validators.
#   cmake -DVERSION= -DCONTACT= -DHOMEPAGE= -DSOURCE_DIR= -DCHANGELOG= -DMETAINFO=
#         -DDESKTOP= -P check_generated_files.cmake

set(failures "")
macro(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    string(APPEND failures "\n  ${what}: \"${actual}\", expected \"${expected}\"")
  endif()
endmacro()

foreach(field Version Maintainer)
  execute_process(COMMAND dpkg-parsechangelog -l ${CHANGELOG} -S ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(changelog_${field} "${value}")
endforeach()
expect("changelog version" "${changelog_Version}" "${VERSION}")
expect("changelog maintainer" "${changelog_Maintainer}" "${CONTACT}")

file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
expect("newest release in the metadata" "${CMAKE_MATCH_1}" "${VERSION}")
string(REGEX MATCH "<url type=\"homepage\">([^<]*)</url>" _ "${metainfo}")
expect("homepage in the metadata" "${CMAKE_MATCH_1}" "${HOMEPAGE}")
string(REGEX MATCH "<image>[^<]*/v([^/<]*)/([^<]*)</image>" _ "${metainfo}")
expect("screenshot's tag" "${CMAKE_MATCH_1}" "${VERSION}")
if(NOT CMAKE_MATCH_2 OR NOT EXISTS ${SOURCE_DIR}/${CMAKE_MATCH_2})
  string(APPEND failures "\n  the screenshot \"${CMAKE_MATCH_2}\" is no file of the source tree")
endif()

execute_process(COMMAND appstreamcli validate --no-net --strict --pedantic ${METAINFO} RESULT_VARIABLE status)
expect("appstreamcli validate" "${status}" 0)
execute_process(COMMAND desktop-file-validate ${DESKTOP} RESULT_VARIABLE status)
expect("desktop-file-validate" "${status}" 0)

if(failures)
  message(FATAL_ERROR "The generated files differ from the project's identity:${failures}")
endif()
