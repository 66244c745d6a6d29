# GoogleTest for WebAssembly, built from the sources that libgtest-dev ships (emscripten has no
# prebuilt one), without threads. Its own CMake file names the targets GTest::gtest and
# GTest::gtest_main.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
find_path(ABITURWAHL_GOOGLETEST_SOURCES googletest/CMakeLists.txt
    PATHS /usr/src/googletest NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ABITURWAHL_GOOGLETEST_SOURCES)
    message(FATAL_ERROR "GoogleTest sources not found: install the package libgtest-dev")
endif()
add_subdirectory(${ABITURWAHL_GOOGLETEST_SOURCES}/googletest
    ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
