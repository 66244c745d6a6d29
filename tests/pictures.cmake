# The JPEG decoder, on its own: always built with the tests.
find_package(JPEG REQUIRED)
add_executable(jpeg_decoder_tests jpeg_decoder_test.cpp)
target_link_libraries(jpeg_decoder_tests PRIVATE abiturwahl_jpeg JPEG::JPEG GTest::gtest_main)
target_compile_definitions(jpeg_decoder_tests PRIVATE
    ABITURWAHL_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources")
gtest_discover_tests(jpeg_decoder_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)

# The pictures and the icon as the program embeds them.
if(ABITURWAHL_GUI)
    add_executable(pictures_tests pictures_test.cpp)
    target_link_libraries(pictures_tests PRIVATE abiturwahl_pictures abiturwahl_jpeg GTest::gtest)
    target_compile_definitions(pictures_tests PRIVATE
        ABITURWAHL_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources")
    gtest_discover_tests(pictures_tests DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
