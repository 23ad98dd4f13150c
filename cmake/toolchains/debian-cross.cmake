# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Included by the toolchain file of each of Debian's cross compilers
# (g++-<triplet>). Qt-free only: the core, caldrix-cli and the tests that need
# no Qt (tools/check-architectures).

# caldrix_debian_cross(<triplet> <processor> <command that runs a program>...)
# The compiler is <triplet>-g++, which finds the target's C and C++ libraries
# in /usr/<triplet>; CTest, add_test and <build>/run-on-target run the
# target's programs through the command (qemu-user, or natively).
macro(caldrix_debian_cross triplet processor)
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${processor})
  set(CMAKE_C_COMPILER ${triplet}-gcc)
  set(CMAKE_CXX_COMPILER ${triplet}-g++)
  set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ARGN})
  include(${CMAKE_CURRENT_LIST_DIR}/headers-from-build-machine.cmake)
endmacro()
