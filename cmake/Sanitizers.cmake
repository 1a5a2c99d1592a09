# -DOSTREVIA_SANITIZE=ON builds everything (the game, its tools, the tests)
# with the address and undefined-behaviour sanitizers. Any finding ends the
# program with an error, so a test that reads freed memory or overflows fails.
# Leaks inside SDL and the system's display and sound libraries are not ours:
# cmake/sanitizers/lsan.supp names them. Every executable carries these
# defaults itself (sanitizer_defaults.cpp), also the tools the build runs
# and the game the tests start; ASAN_OPTIONS and friends still override them.
option(OSTREVIA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

if(OSTREVIA_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # -O1: far quicker to build than -O3, and the reports keep their lines.
  add_compile_options(${_san} -g -O1)
  # GCC's instrumentation makes it see uninitialised values that are not.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  add_link_options(${_san})
  add_library(ostrevia_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizers/sanitizer_defaults.cpp)
  target_compile_definitions(ostrevia_sanitizer_defaults PRIVATE
    OSTREVIA_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/sanitizers/lsan.supp")
  # Every target made after this line links the defaults in.
  link_libraries(ostrevia_sanitizer_defaults)
endif()
