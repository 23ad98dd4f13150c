# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# caldrix_add_manual_page(<source> [COMPONENT <install component>])
#
# A manual page written in scdoc(5): <source> is named "<name>.<section>.scd".
# Before scdoc reads it, @PROJECT_NAME@, @PROJECT_VERSION@,
# @PROJECT_HOMEPAGE_URL@, @CALDRIX_CONTACT@ and @CALDRIX_COPYRIGHT@ are
# replaced with the project's identity; the page's date is the newest
# release's (NEWS.md). The build writes <build>/man/<name>.<section>.gz,
# which is installed into man<section>. With tests, docs.<name>.<section>
# renders the page as man(1) does and fails on any warning.
#
# Run as a script by the build: cmake -DSCDOC=<program> -DINPUT=<source>
#   -DOUTPUT=<page> -DDATE_EPOCH=<seconds> -P ManualPage.cmake
# writes <page> and <page>.gz; with -DCHECK=<page> instead, renders it.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(DEFINED CHECK)
    # What lintian does: any message of man or groff is a fault of the page.
    set(ENV{LC_ALL} C.UTF-8)
    set(ENV{MANWIDTH} 80)
    execute_process(COMMAND man --warnings -E UTF-8 -l -Tutf8 -Z "${CHECK}"
                    OUTPUT_QUIET ERROR_VARIABLE messages RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
      message(FATAL_ERROR "${CHECK} does not render cleanly (status ${status}):\n${messages}")
    endif()
    return()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${DATE_EPOCH}") # scdoc dates the page with it
  execute_process(COMMAND "${SCDOC}" INPUT_FILE "${INPUT}" OUTPUT_FILE "${OUTPUT}"
                  ERROR_VARIABLE messages RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "scdoc cannot read ${INPUT}:\n${messages}")
  endif()
  # Debian's way: best compression, and no name or time stamp in the header.
  execute_process(COMMAND gzip -9 --no-name --force --keep "${OUTPUT}" COMMAND_ERROR_IS_FATAL ANY)
  return()
endif()

include(GNUInstallDirs)

function(caldrix_add_manual_page source)
  cmake_parse_arguments(arg "" "COMPONENT" "" ${ARGN})
  if(arg_COMPONENT)
    set(component COMPONENT ${arg_COMPONENT})
  endif()
  get_filename_component(source "${source}" ABSOLUTE)
  get_filename_component(file_name "${source}" NAME)
  if(NOT file_name MATCHES "^(.+)\\.([1-9])\\.scd$")
    message(FATAL_ERROR "caldrix_add_manual_page: ${file_name} is not named <name>.<section>.scd")
  endif()
  set(page ${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
  set(section ${CMAKE_MATCH_2})
  find_program(CALDRIX_SCDOC scdoc REQUIRED) # Debian: scdoc

  set(dir ${PROJECT_BINARY_DIR}/man)
  configure_file(${source} ${dir}/${file_name} @ONLY)
  add_custom_command(
    OUTPUT ${dir}/${page} ${dir}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -DSCDOC=${CALDRIX_SCDOC} -DINPUT=${dir}/${file_name} -DOUTPUT=${dir}/${page}
            -DDATE_EPOCH=${CALDRIX_RELEASE_0_EPOCH} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${dir}/${file_name} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Writing the manual page ${page}"
    VERBATIM)
  add_custom_target(manual_page_${page} ALL DEPENDS ${dir}/${page}.gz)
  install(FILES ${dir}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} ${component})

  if(CALDRIX_BUILD_TESTS)
    add_test(NAME docs.${page} COMMAND ${CMAKE_COMMAND} -DCHECK=${dir}/${page} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    set_tests_properties(docs.${page} PROPERTIES LABELS docs)
  endif()
endfunction()
