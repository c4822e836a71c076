# Browser builds with Debian's emscripten: its own toolchain file, plus the dependency prefix.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake -DDEPS_PREFIX="$(scripts/build-deps --prefix web)" ...
# (the same as `emcmake cmake`, which only adds emscripten's toolchain file and an emulator).
# emcc reads two settings from the environment, at configure and at build time alike:
#   EMCC_SKIP_SANITY_CHECK=1            no compiler sanity run on every call (a second each)
#   NODE_PATH=/usr/share/nodejs         where Debian's acorn is; a node not built by Debian
#                                       looks only in its own folders ("Cannot find module 'acorn'")

# try_run checks and CTest run the programs with node. Node 18 and later have a global fetch(),
# which the JavaScript of emscripten 3.1.6 then uses to load the .wasm file from a plain path,
# and fails: without fetch it reads the file. (Set before emscripten's file, which keeps it.)
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(NODE_JS_EXECUTABLE NAMES nodejs node)
  if(NODE_JS_EXECUTABLE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE_JS_EXECUTABLE} --no-experimental-fetch)
  endif()
endif()

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Where the dependencies were installed; kept in the cache and handed on to try_compile projects,
# which read this file again without the command line's definitions.
set(DEPS_PREFIX "${DEPS_PREFIX}" CACHE PATH "Prefix of the libraries built by scripts/build-deps web")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DEPS_PREFIX)

# Emscripten searches only its sysroot for libraries, headers and packages; the prefix joins it.
# (list(FIND), not IN_LIST: projects with an old cmake_minimum_required read this file too.)
list(FIND CMAKE_FIND_ROOT_PATH "${DEPS_PREFIX}" _deps_prefix_index)
if(DEPS_PREFIX AND _deps_prefix_index EQUAL -1)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${DEPS_PREFIX})
endif()
