# The pictures of the main window and the application icon, built into the program from
# resources/pictures.qrc; pictures.cpp registers them, so that they stay linked in from this
# static library.
find_package(Qt6 REQUIRED COMPONENTS Gui)
qt_add_resources(abiturwahl_pictures_qrc ${PROJECT_SOURCE_DIR}/resources/pictures.qrc)
add_library(abiturwahl_pictures STATIC
    ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
    ${abiturwahl_pictures_qrc})
target_include_directories(abiturwahl_pictures PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(abiturwahl_pictures PUBLIC Qt6::Gui PRIVATE abiturwahl_jpeg)
