#include "platform/host/linux/compose_table.h"

#include <SDL.h>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace platform::host {

namespace {

constexpr char kComposeFile[] = "XCOMPOSEFILE";

// The first release of sdl2-compat, which runs SDL2 programs on SDL3: SDL3 opens a Wayland display
// before an X11 one where both are offered.
constexpr int kFirstCompatPatch = 50;

bool is_readable(const std::string& path)
{
    return access(path.c_str(), R_OK) == 0;
}

// A Compose table the user has chosen: named in XCOMPOSEFILE (even empty), or in the places libX11
// (~/.XCompose) and libxkbcommon (the XDG configuration's XCompose) look for one.
bool user_has_compose_table()
{
    if (std::getenv(kComposeFile))
        return true;
    char const* const home = std::getenv("HOME");
    if (home && is_readable(std::string(home) + "/.XCompose"))
        return true;
    if (char const* const config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return is_readable(std::string(config) + "/XCompose");
    return home && is_readable(std::string(home) + "/.config/XCompose");
}

// Whether SDL will show the window through X11 (where libX11 reads the table) and not through
// Wayland (where libxkbcommon would report an empty file as an error of its own).
bool sdl_will_open_x11()
{
    if (!std::getenv("DISPLAY"))
        return false;
    char const* const asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked)
        return std::string_view(asked).starts_with("x11");
    if (!std::getenv("WAYLAND_DISPLAY"))
        return true;
    // Both displays offered: SDL2 opens X11 first; SDL3 under sdl2-compat, Wayland.
    SDL_version linked {};
    SDL_GetVersion(&linked);
    return SDL_VERSIONNUM(linked.major, linked.minor, linked.patch) < SDL_VERSIONNUM(2, 32, kFirstCompatPatch);
}

}

void name_empty_compose_table_for_x11()
{
    if (sdl_will_open_x11() && !user_has_compose_table())
        setenv(kComposeFile, "/dev/null", 0);
}

}
