# `cmake --install` and `cpack -G DEB`: the programs in bin/, the content in share/tessera (where an
# installed program looks first), and the desktop entry, icons and metainfo a Linux desktop expects.
include(GNUInstallDirs)

set(TESSERA_APP_ID "org.tessera.Tessera" CACHE STRING "Reverse-DNS id of the desktop entry, icon and metainfo")
set(TESSERA_HOMEPAGE "https://tessera.example" CACHE STRING "Home page named in the metainfo")
set(TESSERA_SCREENSHOT_URL "${TESSERA_HOMEPAGE}/screenshots" CACHE STRING
    "Where the metainfo's screenshots (docs/screenshots) are published")
set(LINUX_DIR ${PROJECT_SOURCE_DIR}/packaging/linux)
set(LINUX_OUT ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS tessera-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET rt_sdl)
  install(TARGETS tessera RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The texture generators stay in the source tree.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tessera
        PATTERN "*.py" EXCLUDE PATTERN "__pycache__" EXCLUDE)

configure_file(${LINUX_DIR}/tessera.desktop.in ${LINUX_OUT}/${TESSERA_APP_ID}.desktop @ONLY)
configure_file(${LINUX_DIR}/tessera.metainfo.xml.in ${LINUX_OUT}/${TESSERA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${LINUX_OUT}/${TESSERA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LINUX_OUT}/${TESSERA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${LINUX_DIR}/tessera.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TESSERA_APP_ID}.svg)

# The PNG sizes are drawn from the SVG at build time through the desktop backend.
if(TARGET rt_sdl)
  add_executable(icon_png ${LINUX_DIR}/icon_png.cpp)
  target_link_libraries(icon_png PRIVATE rt_sdl tessera_warnings)
  set(icon_files)
  foreach(size 16 24 32 48 64 128 256 512)
    set(png ${LINUX_OUT}/icons/${size}x${size}/${TESSERA_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${LINUX_OUT}/icons/${size}x${size}
                       COMMAND $<TARGET_FILE:icon_png> ${LINUX_DIR}/tessera.svg ${size} ${png}
                       DEPENDS icon_png ${LINUX_DIR}/tessera.svg
                       COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND icon_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(tessera_icons ALL DEPENDS ${icon_files})
endif()

set(CPACK_PACKAGE_NAME tessera)
set(CPACK_PACKAGE_VENDOR "Tessera")
set(CPACK_PACKAGE_CONTACT "Tessera maintainers <maintainers@tessera.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Match-3 puzzle game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tessera)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package asks for the libraries the programs were linked against (SDL2, SQLite, fmt …).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa")
set(CPACK_GENERATOR DEB)
include(CPack)
