# The compiler, its flags and the kinds of build: Release, Sanitize and Threads.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Tindra needs clang: g++ 12 miscompiles temporaries inside co_await. "
                        "Run 'make build', or 'cmake --preset release'.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers are our named arguments: leaving some out is the point of them.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-designated-field-initializers
                    -Wnon-virtual-dtor -Wimplicit-fallthrough "SHELL:-Xclang -fno-pch-timestamp")
# libstdc++ 12 builds stable_sort on a function that it has deprecated itself, and clang blames the caller.
add_compile_options(-U__DEPRECATED)
add_link_options(-fuse-ld=lld-19)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    set(TINDRA_SANITIZE ON)
    add_compile_options(-gline-tables-only -fno-omit-frame-pointer -fsanitize=address,undefined
                        -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
elseif(CMAKE_BUILD_TYPE STREQUAL "Threads")
    # The thread sanitizer cannot share a program with the address sanitizer.
    set(TINDRA_SANITIZE ON)
    add_compile_options(-gline-tables-only -fsanitize=thread)
    add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
