# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# caldrix_add_icon_resource(<target>)
#
# The program's icon, resources/io.github.caldrix.Caldrix.svg, drawn
# at build time as PNGs in the sizes of the freedesktop hicolor theme, which
# cmake/Packaging.cmake installs with the SVG for the desktop. The small sizes
# a window icon is drawn at are also compiled into <target> as plain pixels
# (icon_pixels.cpp writes them; window_icon_images() returns them), so that
# the program decodes no image while it starts. Call it from the folder that
# makes <target>: the drawing rules must live where their outputs are used.

set(CALDRIX_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/${CALDRIX_APP_ID}.svg)
set(CALDRIX_ICON_SIZES 16 24 32 48 64 128 256)
set(CALDRIX_WINDOW_ICON_SIZES 16 32 48 64)
find_program(CALDRIX_RSVG_CONVERT rsvg-convert REQUIRED) # Debian: librsvg2-bin
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui) # the pixel writer reads the PNGs with QImage

function(caldrix_add_icon_resource target)
  if(NOT TARGET caldrix_icon_pixels)
    add_executable(caldrix_icon_pixels ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/icon_pixels.cpp)
    target_link_libraries(caldrix_icon_pixels PRIVATE Qt6::Gui)
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(pngs "")
  set(pixel_arguments "")
  set(all_pngs "")
  foreach(size IN LISTS CALDRIX_ICON_SIZES)
    set(dir ${base}/hicolor/${size}x${size}/apps)
    set(png ${dir}/${CALDRIX_APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CALDRIX_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${CALDRIX_ICON_SVG}
      DEPENDS ${CALDRIX_ICON_SVG}
      COMMENT "Drawing the ${size}x${size} icon"
      VERBATIM)
    list(APPEND all_pngs ${png})
    if(size IN_LIST CALDRIX_WINDOW_ICON_SIZES)
      list(APPEND pngs ${png})
      list(APPEND pixel_arguments ${size}:${png})
    endif()
  endforeach()
  set(pixels ${CMAKE_CURRENT_BINARY_DIR}/${target}_icon_pixels.cpp)
  add_custom_command(
    OUTPUT ${pixels}
    COMMAND caldrix_icon_pixels ${pixels} ${pixel_arguments}
    DEPENDS caldrix_icon_pixels ${pngs}
    COMMENT "Writing the window icon's pixels"
    VERBATIM)
  target_sources(${target} PRIVATE ${pixels})
  # The larger sizes are only installed; build them with the target all the same.
  add_custom_target(${target}_icons ALL DEPENDS ${all_pngs})
  # Where the drawn theme folder lies, for the install rules.
  set_property(TARGET ${target} PROPERTY CALDRIX_ICON_THEME_DIR ${base}/hicolor)
endfunction()
