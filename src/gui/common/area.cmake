# Qt's own texts (buttons of standard boxes, the edit menus) in Russian: Debian's qtbase_ru.qm from
# qt6-translations-l10n, built into the program so that the Windows build carries it too.
find_file(NBL_QTBASE_RU qtbase_ru.qm
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH) # a host file, also when cross-building
if(NOT NBL_QTBASE_RU)
  message(FATAL_ERROR "qtbase_ru.qm not found: install qt6-translations-l10n (scripts/deps.sh)")
endif()
configure_file(${NBL_QTBASE_RU} ${CMAKE_CURRENT_BINARY_DIR}/translations/qtbase_ru.qm COPYONLY)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt_translations.qrc
  "<RCC><qresource prefix=\"/\"><file>translations/qtbase_ru.qm</file></qresource></RCC>\n")
target_sources(nbl_gui PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/qt_translations.qrc)

# Windows has no DejaVu Sans, and under Wine or on a bare system the default face may be a serif one:
# the Windows build carries Debian's DejaVu Sans (fonts-dejavu-core, a host file) in its resources.
if(WIN32)
  foreach(face DejaVuSans DejaVuSans-Bold)
    find_file(NBL_FONT_${face} ${face}.ttf HINTS /usr/share/fonts/truetype/dejavu
      NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT NBL_FONT_${face})
      message(FATAL_ERROR "${face}.ttf not found: install fonts-dejavu-core")
    endif()
    configure_file(${NBL_FONT_${face}} ${CMAKE_CURRENT_BINARY_DIR}/fonts/${face}.ttf COPYONLY)
  endforeach()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/fonts.qrc
    "<RCC><qresource prefix=\"/\"><file>fonts/DejaVuSans.ttf</file><file>fonts/DejaVuSans-Bold.ttf</file></qresource></RCC>\n")
  target_sources(nbl_gui PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/fonts.qrc)
endif()
