# The Windows build (cmake/toolchains/mingw-w64.cmake): programs that need no DLL but Windows' own,
# resources compiled by windres, and programs run under Wine in a prefix of the build's own.
enable_language(RC)

# The C and C++ runtimes and the threads library linked in: nothing to ship beside a program.
add_link_options(-static -static-libgcc -static-libstdc++)

# CTest runs the programs under Wine in the build folder's own prefix, never in the user's
# (scripts/wine-run makes it on first use).
set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run ${WINE_PREFIX})

# What the game says of itself on Windows, in its version resource (app/) and its installer
# (packaging/windows/); its icon is the art pipeline's.
set(ICON_FILE ${PROJECT_SOURCE_DIR}/form/pictures/icon.ico)
set(PRODUCT_NAME "Projectdelvano")
set(DESCRIPTION "${GAME_NAME} — a counting game for young children")
set(VENDOR "The Delvano team")
set(COPYRIGHT "© 2026 The Delvano team (فريق دلفانو)")
