/*
 * Chooses a canvas by SDL's video driver. x11, windows, offscreen and dummy use the window's own
 * framebuffer; any other driver draws through a renderer's texture.
 */
#include "platform/window/window_canvas.h"

#include "platform/host/desktop/framebuffer_canvas.h"
#include "platform/host/desktop/texture_canvas.h"

#include <string_view>

namespace platform {

std::unique_ptr<WindowCanvas> WindowCanvas::for_window(SDL_Window* window)
{
    std::string_view const driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "windows" || driver == "offscreen" || driver == "dummy")
        return std::make_unique<FramebufferCanvas>(window);
    return std::make_unique<TextureCanvas>(window);
}

std::string WindowCanvas::sdl_reason()
{
    char const* reason = SDL_GetError();
    // An empty error becomes fixed text, so messages never end in "()".
    return *reason ? reason : "SDL gave no reason";
}

}
