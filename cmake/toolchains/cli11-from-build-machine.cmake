# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Included by the cross toolchain files. CLI11 is only headers, the same for
# every target, so a cross build takes the build machine's copy (Debian:
# libcli11-dev). It is linked alone into the build tree: putting the whole of
# the build machine's /usr/include on the path would mix its C library's
# headers with the target's.
set(caldrix_cli11_host /usr/include/CLI)
if(NOT EXISTS ${caldrix_cli11_host}/CLI.hpp)
  message(FATAL_ERROR "CLI11 is missing on the build machine: apt-get install libcli11-dev")
endif()
set(caldrix_cli11_dir ${CMAKE_BINARY_DIR}/cli11-headers)
if(NOT EXISTS ${caldrix_cli11_dir}/CLI)
  file(MAKE_DIRECTORY ${caldrix_cli11_dir})
  file(CREATE_LINK ${caldrix_cli11_host} ${caldrix_cli11_dir}/CLI SYMBOLIC)
endif()
set(CALDRIX_CLI11_INCLUDE_DIR ${caldrix_cli11_dir} CACHE PATH "CLI11, header-only (Debian: libcli11-dev)")
