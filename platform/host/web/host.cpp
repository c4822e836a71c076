// The browser: the page is the display, always there, and looks after the canvas it shows the
// game in; nothing of a desktop's window manager applies. The digits follow the browser's locale.
#include "platform/host.h"

#include <SDL.h>
#include <emscripten.h>
#include <iostream>

namespace platform::host {

namespace {

// 1 when the numbering system of the browser's own locale is "arab", 0 when another; -1 where the
// browser has no Intl.NumberFormat.
EM_JS(int, browser_counts_in_arab, (), {
    if (typeof Intl !== 'object' || !Intl.NumberFormat)
        return -1;
    return new Intl.NumberFormat().resolvedOptions().numberingSystem === 'arab' ? 1 : 0;
});

}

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

void tell(Notice notice, const std::string&, const std::string& text)
{
    (notice == Notice::Information ? std::cout : std::cerr) << text << std::flush;
}

void prepare_memory()
{
}

void use_binary_output()
{
}

DigitShapes digit_shapes()
{
    int const arab = browser_counts_in_arab();
    if (arab >= 0)
        return arab == 1 ? DigitShapes::ArabicIndic : DigitShapes::Latin;
    // Without Intl: the browser's language ("ar-EG") through the table.
    return digit_shapes_of_locale(emscripten_run_script_string("navigator.language || ''"));
}

}
