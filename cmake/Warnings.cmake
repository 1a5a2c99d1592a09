# Warnings for our own targets: ostrevia_warnings(target)
function(ostrevia_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endfunction()

# A GoogleTest executable registered with CTest: ostrevia_test(name SOURCES ... LIBS ...)
# Its main (cmake/test_main.cpp) sets the headless SDL drivers and the asset tree.
function(ostrevia_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/test_main.cpp)
  ostrevia_warnings(${name})
  target_compile_definitions(${name} PRIVATE OSTREVIA_TEST_ASSET_DIR="${OSTREVIA_ASSET_DIR}")
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()
