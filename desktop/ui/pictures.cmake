# The pictures of the main window and the application icon, built into the program: the JPEG
# pictures from resources/pictures.qrc (pictures.cpp registers them, so that they stay linked in
# from this static library), the icon's sizes as pixels that make_icon_pixels writes from its PNG
# files when the program is built.
find_package(Qt6 REQUIRED COMPONENTS Gui)
qt_add_resources(abiturwahl_pictures_qrc ${PROJECT_SOURCE_DIR}/resources/pictures.qrc)

add_executable(make_icon_pixels ${CMAKE_CURRENT_LIST_DIR}/make_icon_pixels.cpp)
target_link_libraries(make_icon_pixels PRIVATE Qt6::Gui)
set(abiturwahl_icon_pngs
    ${PROJECT_SOURCE_DIR}/resources/abiturwahl.png
    ${PROJECT_SOURCE_DIR}/resources/icons/abiturwahl_48.png
    ${PROJECT_SOURCE_DIR}/resources/icons/abiturwahl_64.png
    ${PROJECT_SOURCE_DIR}/resources/icons/abiturwahl_128.png)
add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/icon_pixels.cpp
    COMMAND make_icon_pixels ${CMAKE_CURRENT_BINARY_DIR}/icon_pixels.cpp ${abiturwahl_icon_pngs}
    DEPENDS make_icon_pixels ${abiturwahl_icon_pngs}
    COMMENT "Writing the icon's pixels"
    VERBATIM)

add_library(abiturwahl_pictures STATIC
    ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
    ${CMAKE_CURRENT_BINARY_DIR}/icon_pixels.cpp
    ${abiturwahl_pictures_qrc})
target_include_directories(abiturwahl_pictures PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(abiturwahl_pictures PUBLIC Qt6::Gui PRIVATE abiturwahl_jpeg)
