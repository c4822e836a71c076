# The libraries the runtime draws, decodes, sets text and plays sound with, as one target,
# `sdl_libraries`; and where the faces come from. Pictures are decoded by the libraries made for
# their formats, called directly: giflib, libjpeg-turbo and libpng (which also writes PNG).
#
# On Linux every library is Debian's, found through pkg-config, and the faces are the system's,
# found through fontconfig. Where there is no fontconfig (Windows, the browser), the faces of
# Debian's font packages are built into the program: PROJECTDELVANO_BUILT_IN_FONTS.
if(WIN32 OR EMSCRIPTEN)
    set(built_in_fonts_default ON)
else()
    set(built_in_fonts_default OFF)
endif()
option(PROJECTDELVANO_BUILT_IN_FONTS "Build the faces into the program instead of finding them through fontconfig"
    ${built_in_fonts_default})

add_library(sdl_libraries INTERFACE)
if(WIN32 OR EMSCRIPTEN)
    find_package(SDL2 CONFIG REQUIRED)
    find_package(SDL2_ttf CONFIG REQUIRED)
    # SDL2_ttf's package finds freetype through CMake's FindFreetype, whose target leaves out the
    # zlib the static libfreetype.a was built with.
    find_package(ZLIB REQUIRED)
    set_property(TARGET Freetype::Freetype APPEND PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
    # scripts/build-deps installs giflib's decoder, libjpeg-turbo and libpng as static libraries
    # without CMake packages of their own: CMake's find modules find them in the prefix.
    find_package(GIF REQUIRED)
    find_package(JPEG REQUIRED)
    find_package(PNG REQUIRED)
    target_link_libraries(sdl_libraries INTERFACE SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static
        GIF::GIF JPEG::JPEG PNG::PNG)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf libgif libjpeg libpng)
    target_link_libraries(sdl_libraries INTERFACE PkgConfig::SDL)
    # The window manager's conventions beyond SDL's: the title, the icons, the allowed actions.
    pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
    if(NOT PROJECTDELVANO_BUILT_IN_FONTS)
        pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
    endif()
endif()

if(PROJECTDELVANO_BUILT_IN_FONTS)
    # The faces as Debian's font packages install them (fonts-noto-ui-core, fonts-liberation,
    # fonts-dejavu-core), with the licences that go beside the program. They are the build
    # machine's files, also in a cross build, whose find root holds only the target's libraries.
    set(font_folder /usr/share/fonts/truetype)
    find_file(FACE_NOTO_SANS_ARABIC_UI_BOLD NotoSansArabicUI-Bold.ttf PATHS ${font_folder}/noto NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    find_file(FACE_LIBERATION_SANS_BOLD LiberationSans-Bold.ttf PATHS ${font_folder}/liberation NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    find_file(FACE_DEJAVU_SANS_BOLD DejaVuSans-Bold.ttf PATHS ${font_folder}/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(FACE_LICENCES
        /usr/share/doc/fonts-noto-ui-core/copyright
        /usr/share/doc/fonts-liberation/copyright
        /usr/share/doc/fonts-dejavu-core/copyright)
endif()
