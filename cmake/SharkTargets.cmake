# Target helpers. Every folder lists its sources by hand in its own CMakeLists.txt; a .cpp file in a folder
# that none of the folder's targets lists stops the configure with the file's name, so a new file cannot be
# left out of the build unnoticed.

# Checks, once the folder's CMakeLists.txt has run, that each .cpp file beside it is in one of its lists.
function(shark_check_sources)
  file(GLOB present CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  get_property(listed DIRECTORY PROPERTY SHARK_LISTED_SOURCES)
  set(missing "")
  foreach(file IN LISTS present)
    if(NOT file IN_LIST listed)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${file})
      list(APPEND missing ${rel})
    endif()
  endforeach()
  if(missing)
    file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    list(JOIN missing "\n  " lines)
    message(FATAL_ERROR "Not in any source list of ${here}:\n  ${lines}\nAdd each file to a SOURCES list there.")
  endif()
endfunction()

function(shark_note_sources)
  set(absolute "")
  foreach(file IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
    list(APPEND absolute ${path})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY SHARK_LISTED_SOURCES ${absolute})
  get_property(checked DIRECTORY PROPERTY SHARK_SOURCES_CHECKED)
  if(NOT checked)
    set_property(DIRECTORY PROPERTY SHARK_SOURCES_CHECKED TRUE)
    cmake_language(DEFER CALL shark_check_sources)
  endif()
endfunction()

# shark_library(<name> SOURCES <files...> [PUBLIC <deps...>] [PRIVATE <deps...>])
# Link device and storage backends (SDL, GL, Bullet, SQLite, HTTP) PRIVATE: their include paths then stay
# inside the engine folder that wraps them.
function(shark_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  shark_note_sources(${arg_SOURCES})
endfunction()

# shark_executable(<name> SOURCES <files...> [PRIVATE <deps...>])
function(shark_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PRIVATE")
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${arg_PRIVATE})
  shark_note_sources(${arg_SOURCES})
endfunction()

# shark_test(<name> SOURCES <files...> [PRIVATE <deps...>]): one test program per test folder.
function(shark_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PRIVATE")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_PRIVATE} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE SHARK_TEST_DIR="${PROJECT_SOURCE_DIR}/tests"
                                             SHARKGAME_EXE="$<TARGET_FILE:sharkgame>")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  shark_note_sources(${arg_SOURCES})
endfunction()
