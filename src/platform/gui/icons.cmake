# The program's pictures (resources/icons, written by resources/icons/make-icons.py) and the
# tables that name them by image index. Rendering the SVG files at run time takes Qt's SVG
# image and icon-engine plugins (Debian package libqt6svg6).
target_sources(korvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DeferredPixmaps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListBitmaps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureIcon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramBitmaps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmileyImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StarImages.cpp
)

file(GLOB korvane_icon_files CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/resources/icons/nodes/*.svg
  ${PROJECT_SOURCE_DIR}/resources/icons/menu/*.svg
  ${PROJECT_SOURCE_DIR}/resources/icons/smileys/*.svg
  ${PROJECT_SOURCE_DIR}/resources/icons/stars/*.svg
  ${PROJECT_SOURCE_DIR}/resources/icons/buttons/*.svg
  ${PROJECT_SOURCE_DIR}/resources/icons/commands/*.svg)
qt_add_resources(korvane_gui "icons"
  PREFIX "/icons"
  BASE ${PROJECT_SOURCE_DIR}/resources/icons
  FILES ${korvane_icon_files})
