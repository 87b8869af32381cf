# Installing the game and its Debian package: the binary, its assets under
# share/stylora, the menu entry, the icons (the logo, painted by the game's
# own art code at build time) and the AppStream metainfo.

set(STYLORA_APP_ID org.stylora.Stylora)
set(STYLORA_HOMEPAGE "https://stylora.example" CACHE STRING "The game's home page, named in the AppStream metainfo")
set(STYLORA_SCREENSHOTS_URL "${STYLORA_HOMEPAGE}/docs/screenshots" CACHE STRING
    "Where the metainfo's screenshots (the files of docs/screenshots) are published")
set(STYLORA_ICON_SIZES 64 128 256 512)

add_executable(stylora_icons ${CMAKE_SOURCE_DIR}/tools/MakeIcons.cpp)
target_link_libraries(stylora_icons PRIVATE stylora_art)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size IN LISTS STYLORA_ICON_SIZES)
  list(APPEND icon_files ${icon_dir}/${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND stylora_icons ${icon_dir} ${STYLORA_ICON_SIZES}
                   DEPENDS stylora_icons
                   COMMENT "Painting the desktop icons")
add_custom_target(stylora_desktop_icons ALL DEPENDS ${icon_files})

set(STYLORA_METAINFO ${CMAKE_BINARY_DIR}/${STYLORA_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/dist/${STYLORA_APP_ID}.metainfo.xml.in ${STYLORA_METAINFO} @ONLY)

install(TARGETS stylora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/stylora)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${STYLORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${STYLORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS STYLORA_ICON_SIZES)
  install(FILES ${icon_dir}/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${STYLORA_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stylora)
set(CPACK_PACKAGE_VENDOR "Stylora")
set(CPACK_PACKAGE_CONTACT "Stylora maintainers <maintainers@stylora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual dress-up duel game")
set(CPACK_PACKAGE_DESCRIPTION "Dress your girl for a drawn topic in six left-or-right picks, then a live-stream\n style show decides the duel against a rival.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${STYLORA_HOMEPAGE}")
# The libraries' package names come from the binary itself (dpkg-shlibdeps),
# so they follow whatever it links. Only the font, opened by name at run time,
# is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)

# Each screenshot the metainfo names must be one of docs/screenshots.
file(STRINGS ${CMAKE_SOURCE_DIR}/dist/${STYLORA_APP_ID}.metainfo.xml.in shot_lines REGEX "@STYLORA_SCREENSHOTS_URL@/")
foreach(line IN LISTS shot_lines)
  string(REGEX MATCH "@STYLORA_SCREENSHOTS_URL@/([^<]+)" _ "${line}")
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/docs/screenshots/${CMAKE_MATCH_1})
    message(FATAL_ERROR "the metainfo names docs/screenshots/${CMAKE_MATCH_1}, which does not exist")
  endif()
endforeach()
