# The unit tests, cross-compiled for Windows and run under Wine by the native build's tests
# (tests/windows/CMakeLists.txt). GoogleTest is built from the sources Debian ships with
# libgtest-dev (package googletest), as there is no MinGW build of it.
set(ZURVO_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
add_library(zurvo_gtest STATIC ${ZURVO_GTEST_SOURCE}/src/gtest-all.cc
                               ${ZURVO_GTEST_SOURCE}/src/gtest_main.cc)
target_include_directories(zurvo_gtest SYSTEM PUBLIC ${ZURVO_GTEST_SOURCE}/include
                                                     PRIVATE ${ZURVO_GTEST_SOURCE})
# GoogleTest's own code is not held to this project's warnings.
target_compile_options(zurvo_gtest PRIVATE -w)

add_library(zurvo_test_support STATIC ${PROJECT_SOURCE_DIR}/tests/support/Fakes.cpp)
target_include_directories(zurvo_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(zurvo_test_support PUBLIC zurvo_core zurvo_gtest)
# Wine gives the Linux file system as drive Z:, and the tests run from folders on drive C:.
target_compile_definitions(zurvo_test_support PUBLIC ZURVO_DATA_DIR="Z:${ZURVO_DATA_DIR}")

file(GLOB ZURVO_UNIT_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(zurvo_tests ${ZURVO_UNIT_TESTS})
target_link_libraries(zurvo_tests PRIVATE zurvo_test_support)
target_link_options(zurvo_tests PRIVATE -static)
set_target_properties(zurvo_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
