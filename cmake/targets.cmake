option(REDOUBT_JOIN_SOURCES "Compile the sources of each folder as one file" ON)

# One precompiled header serves every target of a g++ build. It holds none of our own headers.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# Gives a target our include root, the precompiled header and the named pkg-config packages.
function(redoubt_configure target)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    if(ARGN)
        pkg_check_modules(${target}_packages REQUIRED QUIET ${ARGN})
        # Their compiler flags stay out: one more definition would make the precompiled header unusable.
        target_include_directories(${target} SYSTEM PRIVATE ${${target}_packages_INCLUDE_DIRS})
        target_link_libraries(${target} PUBLIC ${${target}_packages_LIBRARIES})
    endif()
endfunction()

# Replaces the sources of each folder by one file that includes them all. Most of a small file's time goes into what it
# shares with its neighbours, so this builds several times as fast. CMake's own unity files hold absolute paths, which
# would keep checkouts from sharing a cache.
function(redoubt_join_by_folder list)
    foreach(source IN LISTS ${list})
        file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR} ${source})
        cmake_path(GET source PARENT_PATH folder)
        list(APPEND folders ${folder})
        string(APPEND includes_${folder} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/joined/${folder}.cpp CONTENT "${includes_${folder}}")
        list(APPEND joined ${CMAKE_BINARY_DIR}/joined/${folder}.cpp)
    endforeach()
    set(${list} ${joined} PARENT_SCOPE)
endfunction()

# Every .cpp file below the folders.
function(redoubt_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(REDOUBT_JOIN_SOURCES)
        redoubt_join_by_folder(sources)
    endif()
    set(${result} ${CMAKE_BINARY_DIR}/precompiled.cpp ${sources} PARENT_SCOPE)
endfunction()

# redoubt_layer(name FOLDERS ... [ABOVE layer ...] [PACKAGES ...])
# A layer is linked whole, never as an archive: components register themselves, and nothing else may refer to them.
function(redoubt_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;ABOVE;PACKAGES" ${ARGN})
    redoubt_sources(sources ${LAYER_FOLDERS})
    add_library(${name}-objects OBJECT ${sources})
    redoubt_configure(${name}-objects ${LAYER_PACKAGES})
    target_include_directories(${name}-objects PRIVATE ${CMAKE_SOURCE_DIR})

    add_library(${name} INTERFACE)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}-objects>)
    target_link_libraries(${name} INTERFACE ${name}-objects ${LAYER_ABOVE})
endfunction()

# redoubt_program(name FOLDERS ... [USES layer-or-library ...] [PACKAGES ...])
function(redoubt_program name)
    cmake_parse_arguments(PROGRAM "" "" "FOLDERS;USES;PACKAGES" ${ARGN})
    redoubt_sources(sources ${PROGRAM_FOLDERS})
    add_executable(${name} ${sources})
    redoubt_configure(${name} ${PROGRAM_PACKAGES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
endfunction()

# For the few programs that must know. Compilers do not agree on how they tell.
function(redoubt_tell_if_sanitized target)
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
        target_compile_definitions(${target} PRIVATE REDOUBT_SANITIZED)
    endif()
endfunction()
