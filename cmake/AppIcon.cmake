# caldrix_add_icon_resource(<target>)
#
# The program's icon, resources/io.github.caldrix.Caldrix.svg, drawn
# at build time as PNGs in the sizes of the freedesktop hicolor theme, which
# cmake/Packaging.cmake installs with the SVG for the desktop. The small sizes
# a window icon is drawn at are also compiled into <target> as Qt resources
# under ":/icons/hicolor/<size>/apps/", where main() picks up every size. Call it from the folder that makes
# <target>: the drawing rules must live where their outputs are used.

set(CALDRIX_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/${CALDRIX_APP_ID}.svg)
set(CALDRIX_ICON_SIZES 16 24 32 48 64 128 256)
set(CALDRIX_WINDOW_ICON_SIZES 16 32 48 64)
find_program(CALDRIX_RSVG_CONVERT rsvg-convert REQUIRED) # Debian: librsvg2-bin
find_package(Qt6 6.4 REQUIRED COMPONENTS Core) # rcc, in the including folder

function(caldrix_add_icon_resource target)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(pngs "")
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
    endif()
  endforeach()
  qt6_add_resources(${target} caldrix_icon PREFIX /icons BASE ${base} FILES ${pngs})
  # The larger sizes are only installed; build them with the target all the same.
  add_custom_target(${target}_icons ALL DEPENDS ${all_pngs})
  # Where the drawn theme folder lies, for the install rules.
  set_property(TARGET ${target} PROPERTY CALDRIX_ICON_THEME_DIR ${base}/hicolor)
endfunction()
