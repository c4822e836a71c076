# Cross builds for 64-bit Windows with Debian's mingw-w64 (package g++-mingw-w64-x86-64).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake -DDEPS_PREFIX="$(scripts/build-deps --prefix windows)" ...
# DEPS_PREFIX is the static SDL2 & co. that scripts/build-deps builds; programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
# The -posix compilers: the default (win32) thread model has no std::thread, std::mutex or
# std::condition_variable.
set(CMAKE_C_COMPILER   ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${MINGW_TRIPLET}-windres)

# Where the dependencies were installed; kept in the cache and handed on to try_compile projects,
# which read this file again without the command line's definitions.
set(DEPS_PREFIX "${DEPS_PREFIX}" CACHE PATH "Prefix of the libraries built by scripts/build-deps windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DEPS_PREFIX)

# Libraries, headers and CMake packages come only from the dependency prefix and the mingw-w64
# runtime, never from the Linux host; programs (code generators, windres) from the host.
set(CMAKE_FIND_ROOT_PATH ${DEPS_PREFIX} /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest and custom commands run the Windows programs through Wine.
find_program(WINE_EXECUTABLE NAMES wine)
if(WINE_EXECUTABLE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_EXECUTABLE})
endif()
