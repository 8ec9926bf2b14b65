# Installs the game the Debian way (program in games/, data in share/games/sharkgame, desktop entry,
# hicolor icons, AppStream metainfo, manual page) and packs it as a .deb with CPack.
include(GNUInstallDirs)

set(SHARK_APP_ID org.sharkgame.SharkGame)
# The package names whoever builds it, the way Debian's own tools do (DEBFULLNAME and DEBEMAIL); a
# build without them is named as the project's local build. The game has no public site yet: its
# homepage and the place its screenshots are published are left out until a publisher sets them.
# Build trees configured before kept placeholder addresses under .invalid in their cache.
foreach(setting SHARK_PACKAGE_MAINTAINER SHARK_HOMEPAGE SHARK_SCREENSHOT_URL)
  if("${${setting}}" MATCHES "sharkgame\\.invalid")
    unset(${setting} CACHE)
  endif()
endforeach()
set(shark_builder "The Shark Game developers <sharkgame@home.arpa>")
if(DEFINED ENV{DEBEMAIL} AND "$ENV{DEBEMAIL}" MATCHES "<.+>")
  set(shark_builder "$ENV{DEBEMAIL}")
elseif(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  set(shark_builder_name "The Shark Game developers")
  if(DEFINED ENV{DEBFULLNAME} AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
    set(shark_builder_name "$ENV{DEBFULLNAME}")
  endif()
  set(shark_builder "${shark_builder_name} <$ENV{DEBEMAIL}>")
endif()
set(SHARK_PACKAGE_MAINTAINER "${shark_builder}" CACHE STRING "Maintainer field of the package")
set(SHARK_HOMEPAGE "" CACHE STRING "Homepage named by the package and its metainfo (https); none when empty")
set(SHARK_SCREENSHOT_URL ""
    CACHE STRING "Where the pictures of docs/screenshots are published (https); the metainfo lists none when empty")

set(SHARK_HOMEPAGE_XML "")
if(SHARK_HOMEPAGE)
  set(SHARK_HOMEPAGE_XML "  <url type=\"homepage\">${SHARK_HOMEPAGE}</url>")
endif()
set(SHARK_SCREENSHOTS_XML "")
if(SHARK_SCREENSHOT_URL)
  file(READ ${CMAKE_SOURCE_DIR}/packaging/screenshots.xml.in shots)
  string(CONFIGURE "${shots}" SHARK_SCREENSHOTS_XML @ONLY)
  string(STRIP "${SHARK_SCREENSHOTS_XML}" SHARK_SCREENSHOTS_XML)
  string(PREPEND SHARK_SCREENSHOTS_XML "  ")
endif()
set(SHARK_RELEASE_DATE "2026-12-25")
set(SHARK_RELEASE_DATE_RFC "Fri, 25 Dec 2026 00:00:00 +0000")

set(pkg ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${SHARK_APP_ID}.metainfo.xml.in ${pkg}/${SHARK_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/sharkgame.6 ${pkg}/sharkgame.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${pkg}/changelog @ONLY)

# Debian wants manual pages and changelogs compressed, without a time stamp in the gzip header.
find_program(GZIP gzip REQUIRED)
foreach(doc sharkgame.6 changelog)
  add_custom_command(OUTPUT ${pkg}/${doc}.gz
                     COMMAND ${GZIP} -9nkf ${pkg}/${doc}
                     DEPENDS ${pkg}/${doc})
endforeach()

add_custom_command(OUTPUT ${pkg}/icons/256x256/apps/${SHARK_APP_ID}.png
                   COMMAND icongen ${pkg}/icons ${SHARK_APP_ID}
                   DEPENDS icongen)
add_custom_target(package_files ALL
                  DEPENDS ${pkg}/sharkgame.6.gz ${pkg}/changelog.gz ${pkg}/icons/256x256/apps/${SHARK_APP_ID}.png)

set(SHARK_INSTALL_DATA ${CMAKE_INSTALL_DATAROOTDIR}/games/sharkgame)
install(TARGETS sharkgame RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${SHARK_INSTALL_DATA})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${SHARK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${pkg}/${SHARK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(DIRECTORY ${pkg}/icons/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
install(FILES ${pkg}/sharkgame.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${pkg}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/sharkgame)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sharkgame)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SHARK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D action game: steer a shark through a coastal sea")
set(CPACK_PACKAGE_DESCRIPTION
    "A shark hunts along a sunny coast: it eats swimmers, divers and birds,\n"
    "wrecks boats and collects rings, coins and chests. Levels won earn cash\n"
    "to buy other sharks. There are 20 hunting levels, 20 ring levels and a\n"
    "free roam mode, played with keyboard and mouse, a gamepad or a touch\n"
    "screen.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(SHARK_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SHARK_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Mesa's drivers are loaded at run time, so no linked library names them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
