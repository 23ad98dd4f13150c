# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Caldrix as a desktop program: where `cmake --install` puts it, and its
# Debian package.
#
#   cmake --install <build> --prefix <prefix>        program, launcher entry, icons, metadata,
#                                                    manual page, copyright and changelog; the
#                                                    same for caldrix-cli
#   cpack --config <build>/CPackConfig.cmake         the .deb (tools/package)
#
# Everything goes to the standard directories of a freedesktop desktop, so the
# launcher entry, its icon and the metadata are found under any prefix in
# XDG_DATA_DIRS.

include(GNUInstallDirs)

# caldrix_install_package_docs(<package> [COMPONENT <install component>])
#
# What every Debian package of the project carries: in /usr/share/doc/<package>
# the machine-readable copyright file (debian/copyright.in beside this file)
# and the changelog made from NEWS.md, and in /usr/share/lintian/overrides
# the package's lintian overrides, debian/<package>.lintian-overrides, if it
# has any.
function(caldrix_install_package_docs package)
  cmake_parse_arguments(arg "" "COMPONENT" "" ${ARGN})
  if(arg_COMPONENT)
    set(component COMPONENT ${arg_COMPONENT})
  endif()
  set(dir ${PROJECT_BINARY_DIR}/debian/${package})
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/debian/copyright.in ${dir}/copyright @ONLY)
  caldrix_debian_changelog(${dir}/changelog ${package} "${CALDRIX_CONTACT}")
  # Debian's way: best compression, and no name or time stamp in the header.
  execute_process(COMMAND gzip -9 --no-name --force --keep ${dir}/changelog COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${dir}/copyright ${dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} ${component})
  set(overrides ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/debian/${package}.lintian-overrides)
  if(EXISTS ${overrides})
    install(FILES ${overrides} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${package} ${component})
  endif()
endfunction()

# caldrix_install_program(<target> [COMPONENT <install component>])
#
# Installs the program <target> into bin, or the module <target> into the
# folder its property CALDRIX_INSTALL_DIR names, linked as Debian links its own
# (read-only relocations, bound at start: about 200 more relocations out of
# 11000, no start-up time to measure). A stripped install (CPack, or
# cmake --install --strip) also drops the compiler's identification, as
# Debian's dh_strip does.
function(caldrix_install_program target)
  cmake_parse_arguments(arg "" "COMPONENT" "" ${ARGN})
  if(arg_COMPONENT)
    set(component COMPONENT ${arg_COMPONENT})
  endif()
  target_link_options(${target} PRIVATE LINKER:-z,relro,-z,now)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "MODULE_LIBRARY")
    get_target_property(destination ${target} CALDRIX_INSTALL_DIR)
    install(TARGETS ${target} LIBRARY DESTINATION ${destination} ${component})
  else()
    set(destination ${CMAKE_INSTALL_BINDIR})
    install(TARGETS ${target} RUNTIME DESTINATION ${destination} ${component})
  endif()
  set(file "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>")
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"${file}\" COMMAND_ERROR_IS_FATAL ANY)
  endif()" ${component})
endfunction()

# caldrix-cli needs no window: it is installed by every build.
caldrix_install_program(caldrix-cli COMPONENT cli)
caldrix_install_package_docs(caldrix-cli COMPONENT cli)

if(NOT TARGET caldrix)
  return() # a build without the window has nothing else to install
endif()

caldrix_install_program(caldrix)
caldrix_install_program(caldrix_chart) # the chart window, loaded when first opened
install(FILES ${PROJECT_SOURCE_DIR}/resources/${CALDRIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The AppStream metadata: the project's identity and the releases of NEWS.md
# filled in. The screenshot is the one in the repository at this release's
# tag, as a direct link to the file (GitHub serves files from another host).
string(REGEX REPLACE "^.*<(.+)>$" "\\1" CALDRIX_EMAIL "${CALDRIX_CONTACT}")
string(REGEX REPLACE "^https://github\\.com/" "https://raw.githubusercontent.com/" repository_files
       "${PROJECT_HOMEPAGE_URL}")
set(CALDRIX_SCREENSHOT_URL ${repository_files}/v${PROJECT_VERSION}/docs/screenshot.png)
caldrix_appstream_releases(CALDRIX_APPSTREAM_RELEASES)
set(metainfo ${PROJECT_BINARY_DIR}/resources/${CALDRIX_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/${CALDRIX_APP_ID}.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CALDRIX_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
get_target_property(icon_theme_dir caldrix_window_icon CALDRIX_ICON_THEME_DIR)
install(DIRECTORY ${icon_theme_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The Debian package: caldrix_<version>_<arch>.deb, installed under /usr.
caldrix_install_package_docs(caldrix)
set(CPACK_GENERATOR DEB)
string(TOLOWER ${PROJECT_NAME} CPACK_PACKAGE_NAME)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${CALDRIX_AUTHORS}")
set(CPACK_PACKAGE_CONTACT "${CALDRIX_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 80 columns (Debian policy 3.4.1).
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator for the radiative energy balance of a planet.
It relates the incoming power per square metre, the albedo and the
equilibrium temperature in kelvin, Celsius and Fahrenheit through the
Stefan-Boltzmann law, solving for the quantity that its Change/Compute
matrix selects.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON) # the version strings live in an allocated section, which stripping keeps
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CALDRIX_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; Qt's platform
# plugins are loaded at run time, the fixed layout was fitted to the
# metrics of Liberation Sans, the chart draws superscript digits that only
# DejaVu Sans of Debian's default fonts has, and Qt's own texts (the edit
# menu, the file dialog) come in the user's language from Qt's catalogues,
# so all four are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core, qt6-translations-l10n, hicolor-icon-theme")
# Native on a Wayland session without XWayland; with an X server it runs on X11.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# Two packages from one build: caldrix, the window, with every file installed
# without a component; and caldrix-cli, the command-line program alone, which
# needs neither Qt nor a desktop.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL caldrix cli)
set(CPACK_DEBIAN_CALDRIX_PACKAGE_NAME caldrix)
set(CPACK_COMPONENT_CALDRIX_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_CLI_PACKAGE_NAME caldrix-cli)
set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS "") # only the C and C++ libraries, which dpkg-shlibdeps finds
set(CPACK_DEBIAN_CLI_PACKAGE_RECOMMENDS "") # nothing of the desktop
set(CPACK_COMPONENT_CLI_DESCRIPTION
    "caldrix-cli solves the same energy balance as the window of caldrix, with the
same digits, for scripts, tables and sweeps: give two of power, albedo and a
temperature, as numbers or ranges, and it writes the third for every row as
text, CSV, TSV, JSON or Markdown.")

include(CPack)
