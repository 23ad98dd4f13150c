# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# s390x, big-endian, with Debian's cross compiler (g++-s390x-linux-gnu), run
# under qemu-user.
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
# The C library's compiled locales are in the byte order of the machine that
# made them; s390x's cannot read the build machine's little-endian ones and
# falls back to "C" (ASCII units, a point). The build folder gets big-endian
# copies of the locales the tests and the comparison use (localedef from
# libc-bin, the sources from Debian's locales).
set(caldrix_locales ${CMAKE_BINARY_DIR}/big-endian-locales)
foreach(caldrix_locale C de_DE)
  # Once per build folder, not in CMake's trial builds.
  if(NOT EXISTS ${caldrix_locales}/${caldrix_locale}.UTF-8 AND NOT CMAKE_BINARY_DIR MATCHES "/CMakeFiles/")
    file(MAKE_DIRECTORY ${caldrix_locales})
    execute_process(COMMAND localedef --big-endian -i ${caldrix_locale} -f UTF-8
                            ${caldrix_locales}/${caldrix_locale}.UTF-8 RESULT_VARIABLE caldrix_failed)
    if(caldrix_failed)
      message(WARNING "localedef could not make ${caldrix_locale}.UTF-8 for s390x (Debian: locales)")
    endif()
  endif()
endforeach()
caldrix_debian_cross(s390x-linux-gnu s390x env LOCPATH=${caldrix_locales} qemu-s390x -L /usr/s390x-linux-gnu)
