# Caldrix as a desktop program: where `cmake --install` puts it, and its
# Debian package.
#
#   cmake --install <build> --prefix <prefix>        program, launcher entry, icons, metadata
#   cpack --config <build>/CPackConfig.cmake         the .deb (tools/package)
#
# Everything goes to the standard directories of a freedesktop desktop, so the
# launcher entry, its icon and the metadata are found under any prefix in
# XDG_DATA_DIRS.

include(GNUInstallDirs)

if(NOT TARGET caldrix)
  return() # a build without the window has nothing to install
endif()

install(TARGETS caldrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/${CALDRIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${CALDRIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CALDRIX_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
get_target_property(icon_theme_dir caldrix CALDRIX_ICON_THEME_DIR)
install(DIRECTORY ${icon_theme_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The Debian package: caldrix_<version>_<arch>.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME caldrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Caldrix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator for the radiative energy balance of a planet. It relates the
incoming power per square metre, the albedo and the equilibrium temperature in kelvin,
Celsius and Fahrenheit through the Stefan-Boltzmann law, solving for the quantity that
its Change/Compute matrix selects.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON) # the version strings live in an allocated section, which stripping keeps
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Caldrix developers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; Qt's platform
# plugins are loaded at run time, and the fixed layout was fitted to the
# metrics of Liberation Sans, so both are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, hicolor-icon-theme")

# Two packages from one build: caldrix, the window, with every file installed
# without a component; and caldrix-cli, the command-line program alone, which
# needs neither Qt nor a desktop.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL caldrix cli)
set(CPACK_DEBIAN_CALDRIX_PACKAGE_NAME caldrix)
set(CPACK_COMPONENT_CALDRIX_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_CLI_PACKAGE_NAME caldrix-cli)
set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS "") # only the C and C++ libraries, which dpkg-shlibdeps finds
set(CPACK_COMPONENT_CLI_DESCRIPTION
    "caldrix-cli solves the same energy balance as the window of caldrix, with the
same digits, for scripts, tables and sweeps: give two of power, albedo and a
temperature, as numbers or ranges, and it writes the third for every row as
text, CSV, TSV, JSON or Markdown.")

include(CPack)
