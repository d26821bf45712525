# The installed application as a desktop knows it (menu entry, icon, AppStream
# record) and its packages: `cpack` in a release build folder makes a .deb and
# a .tar.gz (scripts/package.sh). The stand-in installs nothing.
set(TESSARON_APP_ID app.tessaron.Tessaron)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TESSARON_APP_ID}.desktop DESTINATION share/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${TESSARON_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/packaging/${TESSARON_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TESSARON_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${size}x${size}/${TESSARON_APP_ID}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/scalable/${TESSARON_APP_ID}.svg
  DESTINATION share/icons/hicolor/scalable/apps)

# What Debian asks of a package: the licences of what it bundles, its
# changelog (changelog.gz, as the package is native) and a manual page, the
# last two compressed without a name or time stamp so they come out the same.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/tessaron)
set(compressed "")
foreach(name changelog tessaron.1)
  set(copy ${CMAKE_BINARY_DIR}/packaging/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${name} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${name}
    VERBATIM)
  list(APPEND compressed ${copy}.gz)
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION share/doc/tessaron)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tessaron.1.gz DESTINATION share/man/man1)

set(CPACK_PACKAGE_NAME tessaron)
set(CPACK_PACKAGE_VENDOR Tessaron)
set(CPACK_PACKAGE_CONTACT "Tessaron <support@tessaron.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Market analysis for the Nepal Stock Exchange")
# The long description is the AppStream record's, its paragraphs apart and
# folded to Debian's line length (CPack leaves lines as they come).
file(READ ${PROJECT_SOURCE_DIR}/packaging/${TESSARON_APP_ID}.metainfo.xml metainfo)
string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${metainfo}")
set(CPACK_PACKAGE_DESCRIPTION "")
foreach(paragraph IN LISTS paragraphs)
  string(REGEX REPLACE "</?p>" "" paragraph "${paragraph}")
  string(STRIP "${paragraph}" paragraph)
  string(REGEX REPLACE "[ \n]+" ";" words "${paragraph}")
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line STREQUAL "")
      set(line "${word}")
    elseif(length GREATER 78)
      string(APPEND CPACK_PACKAGE_DESCRIPTION "${line}\n")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  string(APPEND CPACK_PACKAGE_DESCRIPTION "${line}\n\n")
endforeach()
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_HOMEPAGE_URL https://tessaron.app)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries it links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What it loads at run time and so links nothing of: the QML modules its pages
# import and the SQL driver of its stores.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-templates, qml6-module-qtqml, qml6-module-qtqml-workerscript, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, qml6-module-qt-labs-settings, qml6-module-qtwebengine, libqt6sql6-sqlite")
include(CPack)
