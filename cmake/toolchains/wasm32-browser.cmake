# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# WebAssembly for the browser with Debian's emscripten: the web page's
# calculator (src/web, web/). Unlike wasm32-emscripten.cmake, no program here
# reads files or ends: the page keeps its calculator for as long as it is open.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/headers-from-build-machine.cmake)

# emcc's JavaScript optimiser needs acorn, which Debian installs as a node
# module outside node's own search path.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
