# Installs the build into a scratch prefix, then checks that every file of the
# generated asset tree is there (the contact sheet is a review aid and stays
# out) and that the installed game plays the menu from the installed assets
# without a load error.
#   cmake -DBUILD=<build> -DASSETS=<asset tree> -DPREFIX=<scratch> -P check_install.cmake
foreach(var BUILD ASSETS PREFIX)
  if(NOT ${var})
    message(FATAL_ERROR "check_install: -D${var}=... is required")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

set(installed ${PREFIX}/share/ostrevia)
if(NOT EXISTS ${PREFIX}/bin/ostrevia)
  message(FATAL_ERROR "not installed: ${PREFIX}/bin/ostrevia")
endif()
file(GLOB_RECURSE built RELATIVE ${ASSETS} ${ASSETS}/*)
list(REMOVE_ITEM built contact_sheet.png)
list(LENGTH built count)
if(count LESS 200)
  message(FATAL_ERROR "the asset tree at ${ASSETS} holds only ${count} files")
endif()
set(missing "")
foreach(f IN LISTS built)
  if(NOT EXISTS ${installed}/${f})
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed under ${installed}: ${missing}")
endif()
if(EXISTS ${installed}/contact_sheet.png)
  message(FATAL_ERROR "the contact sheet was installed")
endif()

execute_process(COMMAND ${PREFIX}/bin/ostrevia --headless --frames 60 --start-scene menu
                        --assets ${installed} --save-dir ${PREFIX}/save
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}):\n${out}")
endif()
if(out MATCHES "image not loaded|cannot load|FILE: ")
  message(FATAL_ERROR "the installed game missed an asset:\n${out}")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed ${count} assets and the game; the menu played from them")
