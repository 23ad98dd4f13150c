# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# riscv64 with Debian's cross compiler (g++-riscv64-linux-gnu), run under
# qemu-user.
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
caldrix_debian_cross(riscv64-linux-gnu riscv64 qemu-riscv64 -L /usr/riscv64-linux-gnu)
