# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Included by the cross toolchain files. CLI11 and Dragonbox are only
# headers, the same for every target, so a cross build takes the build
# machine's copies (Debian: libcli11-dev, libdragonbox-dev). Each is linked
# alone into the build tree: putting the whole of the build machine's
# /usr/include on the path would mix its C library's headers with the
# target's.

# Links the build machine's header folder `host` into the build tree as
# <build>/<name>-headers/<folder>, and names that in the cache variable.
# Where it is missing the variable stays unset, and a build that needs the
# headers says so when it looks for them.
function(caldrix_headers_from_build_machine name host folder header variable package)
  if(NOT EXISTS "${host}/${header}")
    message(STATUS "${name} is missing on the build machine (${package})")
    return()
  endif()
  set(dir ${CMAKE_BINARY_DIR}/${name}-headers)
  if(NOT EXISTS ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${host} ${dir}/${folder} SYMBOLIC)
  endif()
  set(${variable} ${dir} CACHE PATH "${name}, header-only (Debian: ${package})")
endfunction()

caldrix_headers_from_build_machine(cli11 /usr/include/CLI CLI CLI.hpp CALDRIX_CLI11_INCLUDE_DIR libcli11-dev)
file(GLOB caldrix_dragonbox_host /usr/include/dragonbox-*/dragonbox)
list(SORT caldrix_dragonbox_host ORDER DESCENDING)
list(APPEND caldrix_dragonbox_host /usr/include/dragonbox) # named when none is there
list(GET caldrix_dragonbox_host 0 caldrix_dragonbox_host)
caldrix_headers_from_build_machine(dragonbox ${caldrix_dragonbox_host} dragonbox dragonbox.h
                                   CALDRIX_DRAGONBOX_INCLUDE_DIR libdragonbox-dev)
