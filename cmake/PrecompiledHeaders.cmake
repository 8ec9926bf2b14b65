# Precompiled headers: the standard library and glm make up most of what every unit of the game
# compiles, and gtest most of a test. Two small targets build them once per build folder; every game
# library, program and test program reuses theirs (shark_library, shark_executable, shark_test).
# GCC only: clang refuses a header built under other definitions, and the fuzz build uses clang.
option(SHARK_PCH "Precompile the standard library, glm and gtest headers" ON)
if(SHARK_PCH AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(SHARK_PCH OFF)
endif()

set(SHARK_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <set> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

if(SHARK_PCH)
  # ccache caches units built with a precompiled header only when told that its definitions and time
  # macros may be ignored, and GCC must pass the header through its preprocessed output.
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                                    ${CMAKE_CXX_COMPILER_LAUNCHER})
    add_compile_options(-fpch-preprocess)
  endif()
  # Out of a precompiled header, GCC 12 no longer treats the standard library as a system header when
  # it inlines it, and reports its known false overflow in `"text" + std::string` at -O2 and above.
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds>)
  endif()
  set(pch_source ${PROJECT_BINARY_DIR}/shark_pch.cpp)
  file(CONFIGURE OUTPUT ${pch_source} CONTENT "// The units that build the shared precompiled headers.\n")
  add_library(shark_pch STATIC ${pch_source})
  target_precompile_headers(shark_pch PRIVATE ${SHARK_PCH_HEADERS})
  if(SHARK_BUILD_TESTS)
    add_library(shark_test_pch STATIC ${pch_source})
    target_precompile_headers(shark_test_pch PRIVATE ${SHARK_PCH_HEADERS} <gtest/gtest.h>)
    target_link_libraries(shark_test_pch PRIVATE GTest::gtest)
  endif()
endif()

# shark_use_pch(<target> <pch target>)
function(shark_use_pch target from)
  if(SHARK_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
