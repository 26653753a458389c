# The shapes a target comes in. Each takes every .cpp below its folder, so adding a file edits nothing.

set(TINDRA_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

function(tindra_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tindra_library(<target> <folder> [EXCEPT <sub-folder>] [PCH <name>] [PUBLIC <library>...] [PRIVATE <library>...])
# A main.cpp in the folder is left for tindra_program.
function(tindra_library target folder)
    cmake_parse_arguments(ARG "" "EXCEPT;PCH" "PUBLIC;PRIVATE" ${ARGN})
    tindra_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${ARG_EXCEPT}/")
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(ARG_PCH)
        target_precompile_headers(${target} PRIVATE ${TINDRA_PCH_DIR}/${ARG_PCH}.h)
    endif()
endfunction()

# tindra_program(<name> <folder> <library>...): the folder's main.cpp over the given libraries.
function(tindra_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
