# Warnings for our own targets: ostrevia_warnings(target)
function(ostrevia_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endfunction()

# A GoogleTest executable registered with CTest: ostrevia_test(name SOURCES ... LIBS ...)
function(ostrevia_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  ostrevia_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;OSTREVIA_ASSETS=${OSTREVIA_ASSET_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
