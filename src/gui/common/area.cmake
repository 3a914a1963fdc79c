# Qt's own texts (buttons of standard boxes, the edit menus) in each interface language: Debian's
# qtbase_<lang>.qm from qt6-translations-l10n, built into the program so that the Windows build carries
# them too. English is Qt's own source language.
set(nbl_qt_qms "")
foreach(lang ru pt_BR)
  find_file(NBL_QTBASE_${lang} qtbase_${lang}.qm
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH) # a host file, also when cross-building
  if(NOT NBL_QTBASE_${lang})
    message(FATAL_ERROR "qtbase_${lang}.qm not found: install qt6-translations-l10n (scripts/deps.sh)")
  endif()
  configure_file(${NBL_QTBASE_${lang}} ${CMAKE_CURRENT_BINARY_DIR}/translations/qtbase_${lang}.qm COPYONLY)
  string(APPEND nbl_qt_qms "<file>translations/qtbase_${lang}.qm</file>")
endforeach()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt_translations.qrc
  "<RCC><qresource prefix=\"/\">${nbl_qt_qms}</qresource></RCC>\n")
target_sources(nbl_gui PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/qt_translations.qrc)
# Stored uncompressed, the translations are read in place at every start instead of unpacked first.
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/qt_translations.qrc PROPERTIES AUTORCC_OPTIONS --no-compress)

# NBL's own translations (Russian is the source): i18n/nbl_<lang>.ts, compiled into resources under
# :/i18n. lupdate reads all of src/, whichever library a text is in: given one target's sources, its
# -no-obsolete would drop the translations of the others.
foreach(ts ${NBL_TS_FILES})
  if(NOT EXISTS ${ts})
    # Configured without them, the build would later run lupdate on nothing and mark every entry gone.
    message(FATAL_ERROR "${ts} is missing: restore it from git (scripts/translations.sh updates it)")
  endif()
endforeach()
file(GLOB_RECURSE nbl_translated_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
  ${PROJECT_SOURCE_DIR}/src/*.h)
if(CMAKE_CROSSCOMPILING)
  # The host's lrelease makes the same .qm files the Linux build carries.
  find_program(NBL_LRELEASE lrelease HINTS /usr/lib/qt6/bin "${QT_HOST_PATH}/lib/qt6/bin" NO_CMAKE_FIND_ROOT_PATH)
  if(NOT NBL_LRELEASE)
    message(FATAL_ERROR "the host's lrelease not found: install qt6-l10n-tools (scripts/deps.sh)")
  endif()
  set(nbl_qms "")
  foreach(ts ${NBL_TS_FILES})
    get_filename_component(base ${ts} NAME_WLE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/${base}.qm)
    add_custom_command(OUTPUT ${qm} COMMAND ${NBL_LRELEASE} -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
    list(APPEND nbl_qms ${qm})
  endforeach()
else()
  qt_add_translations(nbl_gui TS_FILES ${NBL_TS_FILES} SOURCES ${nbl_translated_sources}
    LUPDATE_OPTIONS ${NBL_LUPDATE_OPTIONS} QM_FILES_OUTPUT_VARIABLE nbl_qms)
endif()
qt_add_resources(nbl_gui nbl_gui_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${nbl_qms}
  OPTIONS --no-compress)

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
