# caldrix_add_icon_resource(<target>)
#
# The program's icon, io.github.caldrix.Caldrix.svg beside this file, drawn
# at build time as PNGs in the sizes of the freedesktop hicolor theme. The
# PNGs are compiled into <target> as Qt resources under
# ":/icons/hicolor/<size>/apps/", a folder QIcon::fromTheme() searches, so the
# window finds its icon before it is installed; cmake/Packaging.cmake installs
# the same PNGs and the SVG for the desktop. Call it from the folder that makes
# <target>: the drawing rules must live where their outputs are used.

set(CALDRIX_APP_ID io.github.caldrix.Caldrix)
set(CALDRIX_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/${CALDRIX_APP_ID}.svg)
set(CALDRIX_ICON_SIZES 16 24 32 48 64 128 256)
find_program(CALDRIX_RSVG_CONVERT rsvg-convert REQUIRED) # Debian: librsvg2-bin
find_package(Qt6 6.4 REQUIRED COMPONENTS Core) # rcc, in the including folder

function(caldrix_add_icon_resource target)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(pngs "")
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
    list(APPEND pngs ${png})
  endforeach()
  qt6_add_resources(${target} caldrix_icon PREFIX /icons BASE ${base} FILES ${pngs})
  # Where the drawn theme folder lies, for the install rules.
  set_property(TARGET ${target} PROPERTY CALDRIX_ICON_THEME_DIR ${base}/hicolor)
endfunction()
