# The browser build (emscripten, cmake/toolchains/emscripten.cmake): what all its code shares.
# The page, and formctl for node, are made in app/web/; their tests are in tests/web/.
if(NOT EMSCRIPTEN)
    return()
endif()

# The runtime's errors travel as exceptions to the code that reports them, as on the desktop.
# Caught by emscripten's JavaScript-based handling: Debian's emscripten ships its C++ library built
# for that, not for WebAssembly's own exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# What the C++ library of Debian's emscripten lacks of C++20; the project's code is C++ only.
add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/toolchains/emscripten-libcxx-cxx20.h")

# emcc reads two settings from the environment (see cmake/toolchains/emscripten.cmake); they are
# given to every compile and link here, so that `cmake --build build-web` needs neither.
set(emcc_environment ${CMAKE_COMMAND} -E env EMCC_SKIP_SANITY_CHECK=1 NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER ${emcc_environment})
set(CMAKE_CXX_LINKER_LAUNCHER ${emcc_environment})
