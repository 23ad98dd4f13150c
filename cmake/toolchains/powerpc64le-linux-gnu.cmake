# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# ppc64el with Debian's cross compiler (g++-powerpc64le-linux-gnu), run
# under qemu-user.
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
caldrix_debian_cross(powerpc64le-linux-gnu ppc64le qemu-ppc64le -L /usr/powerpc64le-linux-gnu)
