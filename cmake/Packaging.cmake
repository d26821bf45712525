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

set(CPACK_PACKAGE_NAME tessaron)
set(CPACK_PACKAGE_VENDOR Tessaron)
set(CPACK_PACKAGE_CONTACT "Tessaron <support@tessaron.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Market analysis for the Nepal Stock Exchange")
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
