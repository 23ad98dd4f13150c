# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# WebAssembly with Debian's emscripten; the programs are <name>.js beside
# <name>.wasm and run under node. Qt-free only: core, caldrix-cli and the
# tests that need no Qt (tools/check-architectures).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emcc's JavaScript optimiser needs acorn, which Debian installs as a node
# module outside node's own search path.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# C++ exceptions, compiled and linked alike: CLI11 reports a refused command
# line by throwing, and without them a throw ends the program. WebAssembly's
# own exception handling (node 20 and current browsers have it): emscripten's
# default kind calls through JavaScript wherever a throw may pass, which made
# a table 1.6 times slower and the file a fifth larger.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
# NODERAWFS: the program reads and writes the real files and standard
# streams, as a native one does. Synchronous compilation: node 20 would
# otherwise try to fetch the .wasm file as a URL. The memory grows for long
# tables.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fwasm-exceptions -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")
include(${CMAKE_CURRENT_LIST_DIR}/headers-from-build-machine.cmake)
