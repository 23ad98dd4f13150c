# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# armhf, 32-bit, with Debian's cross compiler (g++-arm-linux-gnueabihf),
# run under qemu-user.
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
caldrix_debian_cross(arm-linux-gnueabihf arm qemu-arm -L /usr/arm-linux-gnueabihf)
