# How a folder becomes a library or a program. Sources are found by folder, so a new file needs no edit here.

# Compile settings that the game, the server and the tests have in common.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_definitions(common INTERFACE RAPIDJSON_HAS_STDSTRING=1)
target_link_libraries(common INTERFACE Threads::Threads fmt::fmt)
# Tables leave out the trailing members that keep their defaults.
target_compile_options(common INTERFACE -Wno-missing-field-initializers)
if(BRIDGEHEAD_SANITIZERS)
  target_compile_options(common INTERFACE -fsanitize=${BRIDGEHEAD_SANITIZERS} -fno-sanitize-recover=all
                                          -fno-omit-frame-pointer)
  target_link_options(common INTERFACE -fsanitize=${BRIDGEHEAD_SANITIZERS})
  # The sanitizers' settings, in programs only.
  target_sources(common INTERFACE
                 $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp>)
endif()

set(STANDARD_HEADERS <algorithm> <array> <atomic> <cmath> <cstdint> <functional> <map> <memory> <optional> <span>
                     <string> <string_view> <unordered_map> <utility> <vector>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(standard_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(standard_headers PRIVATE common)
target_precompile_headers(standard_headers PRIVATE ${STANDARD_HEADERS})

# add_module(NAME FOLDER [EXCLUDE regex] [LINK libraries...] [OWN_FLAGS])
# A static library of every source below FOLDER. A module with compile flags of its own says OWN_FLAGS, as it
# cannot share the precompiled standard headers.
function(add_module name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg OWN_FLAGS EXCLUDE LINK)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC common PRIVATE ${arg_LINK})
  if(arg_OWN_FLAGS)
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM standard_headers)
  endif()
endfunction()
