# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# caldrix_embed_version_strings(<target>)
#
# Writes the program's version strings into the section ".caldrix_version"
# of <target>'s file, where File_Version_Info() reads them back at run time.
# The format is described in version_block.h. The product name, description,
# version, copyright and maker come from the project's identity (the top-level
# CMakeLists.txt); OriginalFilename is the target's file name.

function(_caldrix_c_string_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "\"${text}\\0\"" PARENT_SCOPE)
endfunction()

function(caldrix_embed_version_strings target)
  get_target_property(file_name ${target} OUTPUT_NAME)
  if(NOT file_name)
    set(file_name ${target})
  endif()
  # Key and value pairs of the "040904E4" table (U.S. English, Windows
  # Latin-1), the only table the program reads.
  set(pairs
    ProductName "${PROJECT_NAME}"
    FileDescription "${CALDRIX_DESCRIPTION}"
    FileVersion "${PROJECT_VERSION}"
    ProductVersion "${PROJECT_VERSION}"
    OriginalFilename "${file_name}"
    # REUSE-IgnoreStart (the program's copyright text, not this file's)
    LegalCopyright "${CALDRIX_COPYRIGHT}"
    # REUSE-IgnoreEnd
    CompanyName "${CALDRIX_AUTHORS}"
    InternalName ""
    LegalTrademarks ""
    Comments ""
  )
  set(CALDRIX_VERSION_STRINGS "")
  foreach(text IN LISTS pairs)
    _caldrix_c_string_literal(literal "${text}")
    string(APPEND CALDRIX_VERSION_STRINGS "    ${literal}\n")
  endforeach()

  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_strings.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version_strings.cpp.in ${output} @ONLY)
  target_sources(${target} PRIVATE ${output})
endfunction()
