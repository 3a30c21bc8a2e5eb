# The standard library is parsed once, for every target. Libraries that only a few files need stay out.
set(ORLIMAR_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <numeric> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp>
    <fstream> <random> <ranges> <sstream> <thread> <unordered_set>)

add_library(orlimar_common INTERFACE)
target_include_directories(orlimar_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(orlimar_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

function(orlimar_precompiled_headers name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE orlimar_common)
  target_precompile_headers(${name} PRIVATE ${ORLIMAR_COMMON_HEADERS} ${ARGN})

  # The compiled header names its own checkout, so it stays out of ccache, which identifies it by this file instead.
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum
       CONTENT "${ORLIMAR_COMMON_HEADERS} ${ARGN} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()

orlimar_precompiled_headers(orlimar_pch)

# orlimar_library(<folder> [USES <folder>...] [LINKS <third-party target>...])
# Makes src/<folder> a library, and fails the build if it includes a folder that USES does not name.
function(orlimar_library folder)
  cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
  string(REPLACE "/" "_" name "orlimar_${folder}")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.hpp)
  if(NOT files)
    add_library(${name} INTERFACE)
    return()
  endif()

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_SOURCE_DIR} -DFOLDER=${folder} "-DUSES=${ARG_USES}" -P
            ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking what ${folder} includes"
    VERBATIM)

  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${files} ${stamp})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  list(TRANSFORM ARG_USES REPLACE "/" "_")
  list(TRANSFORM ARG_USES PREPEND orlimar_)
  target_link_libraries(${name} PUBLIC orlimar_common ${ARG_USES} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${name} REUSE_FROM orlimar_pch)
endfunction()
