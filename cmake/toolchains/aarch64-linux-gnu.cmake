# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# arm64 with Debian's cross compiler (g++-aarch64-linux-gnu), run under
# qemu-user.
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
caldrix_debian_cross(aarch64-linux-gnu aarch64 qemu-aarch64 -L /usr/aarch64-linux-gnu)
