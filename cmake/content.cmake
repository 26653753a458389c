# The build step that turns content/ into <build>/content, which the programs find beside bin/.

# The cache must forget a picture when the code that makes it changes, but not when the tool is merely relinked.
set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
function(tindra_fingerprint header constant)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/local_storage_utils[.]")  # Only the game's way to find a bundle.
    add_custom_command(
        OUTPUT ${generated}/${header}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${generated}/${header} -DNAME=${constant} "-DSOURCES=${sources}"
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/hash_sources.cmake
        DEPENDS ${sources}
        COMMENT "Fingerprinting for ${header}"
        VERBATIM)
    target_sources(tindra_content PRIVATE ${generated}/${header})
endfunction()
tindra_fingerprint(maker_code_hash.h cMakerCodeHash
    content/art/* content/cut/* content/pictures/* ${PROJECT_SOURCE_DIR}/src/data/bundle/*)
tindra_fingerprint(level_code_hash.h cLevelCodeHash content/levels/*)
tindra_fingerprint(sound_code_hash.h cSoundCodeHash content/sounds/*)
target_include_directories(tindra_content PRIVATE ${generated})
target_compile_definitions(tindra-content PRIVATE TINDRA_DEFAULT_CACHE="${PROJECT_SOURCE_DIR}/build/content-cache")

# The sanitizers would take very long over the real library, so their build has a few tiny pictures,
# and the levels in small pictures.
if(TINDRA_SANITIZE)
    set(pictures tests/content/pictures)
    set(sharpness 0.25)
else()
    set(pictures content/pictures)
    set(sharpness 1)
endif()

# The list is a source too, so that removing a file runs the step.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/* ${PROJECT_SOURCE_DIR}/${pictures}/*)
file(CONFIGURE OUTPUT ${generated}/content_sources.txt CONTENT "${sources}")
add_custom_command(
    OUTPUT ${generated}/content.stamp
    COMMAND tindra-content build content ${PROJECT_BINARY_DIR}/content --pictures ${pictures} --sharpness ${sharpness}
    COMMAND ${CMAKE_COMMAND} -E touch ${generated}/content.stamp
    BYPRODUCTS ${PROJECT_BINARY_DIR}/content/catalogue.json
    DEPENDS tindra-content ${sources} ${generated}/content_sources.txt
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building the content"
    USES_TERMINAL VERBATIM)
add_custom_target(content ALL DEPENDS ${generated}/content.stamp)
