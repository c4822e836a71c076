// The browser: the page is the display, always there, and looks after the canvas it shows the
// game in; nothing of a desktop's window manager applies.
#include "platform/host.h"

#include <SDL.h>

namespace platform::host {

void prepare()
{
}

void watch(const std::string&)
{
}

void end_on_request()
{
}

void hand_requests_to_loop(bool)
{
}

std::optional<int> requested_end()
{
    return std::nullopt;
}

std::optional<int> display_depth()
{
    return std::nullopt;
}

bool is_window_destroyed()
{
    return false;
}

double scale_factor(SDL_Window*)
{
    return 1.0;
}

void dress(SDL_Window* window, const std::string&, const std::vector<std::shared_ptr<const Bitmap>>& icons)
{
    if (!icons.empty())
        SDL_SetWindowIcon(window, icons.back()->surface());
}

void prepare_memory()
{
}

void use_binary_output()
{
}

}
