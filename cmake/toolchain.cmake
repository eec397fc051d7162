set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# No contraction: a match must come out the same on every machine.
add_compile_options(-ffp-contract=off -pipe -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 reports these inside the standard library's own strings and vectors when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
        -Wno-stringop-overread -Wno-subobject-linkage)
else()
    # clang's precompiled header holds absolute paths, which would keep checkouts from sharing a cache.
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()
add_link_options(-fuse-ld=mold)

# With these settings all checkouts share one cache, precompiled header included. A header's times are still checked:
# without that, a header saved while a file that includes it compiled could leave an object of the old header in the
# cache, which another checkout then linked.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
