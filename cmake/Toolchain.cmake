set(VANDELIX_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
option(VANDELIX_FUZZ "Link the fuzz targets with libFuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-fPIC -Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these inside the standard library's strings and optionals when it optimises or instruments.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(VANDELIX_SANITIZE)
    add_compile_options(-fsanitize=${VANDELIX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The checkers' records of every global and every check point each need a relocation in a position-independent
    # program, several hundred megabytes of them in each test; a program at a fixed address needs none.
    add_link_options(-fsanitize=${VANDELIX_SANITIZE} -no-pie)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND VANDELIX_SANITIZE MATCHES "undefined")
        # clang 14 cannot emit the function check's prologue for coroutines that coverage instruments.
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
