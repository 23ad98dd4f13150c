# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# i386 with Debian's cross compiler (g++-i686-linux-gnu): 32-bit, and no
# 128-bit integers in the compiler. run-i386 runs its programs natively where
# the kernel runs 32-bit x86 programs, else under qemu-user.
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
caldrix_debian_cross(i686-linux-gnu i686 ${CMAKE_CURRENT_LIST_DIR}/run-i386)
