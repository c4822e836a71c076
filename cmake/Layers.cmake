# Each library exposes only its own headers to what stands above it. Sources include headers by
# their layer ("platform/form.h", "game/lanes.h"); a layer's include root is a folder of the build
# holding one link, named after the layer, to the layer's sources. A library that includes a header
# of a layer it does not link fails to build.
function(expose_layer_headers target layer)
    set(root ${CMAKE_BINARY_DIR}/include/${layer})
    file(MAKE_DIRECTORY ${root})
    if(NOT EXISTS ${root}/${layer})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
