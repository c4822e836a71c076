/*
 * Hands out the window's own SDL framebuffer as the surface to draw on, refusing one without four
 * bytes a pixel, and marks it fresh whenever SDL gives another surface or size, so the caller lays
 * out and redraws everything; show then sends only the changed rectangles to the display.
 */
#include "platform/host/desktop/framebuffer_canvas.h"

#include "platform/base/startup_error.h"

#include <string>

namespace platform {

FramebufferCanvas::FramebufferCanvas(SDL_Window* window)
    : m_window(window)
{
}

WindowCanvas::Surface FramebufferCanvas::surface()
{
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface)
        throw StartupError(std::string("cannot draw the window: SDL's ") + SDL_GetCurrentVideoDriver()
            + " video driver gave no framebuffer for it (" + sdl_reason() + ")");
    if (surface->format->BytesPerPixel != 4)
        throw too_few_colours(surface->format->BitsPerPixel);
    // The first call is always fresh, since m_last starts null.
    bool const is_fresh = surface != m_last || surface->w != m_last_width || surface->h != m_last_height;
    m_last = surface;
    m_last_width = surface->w;
    m_last_height = surface->h;
    return { surface, is_fresh };
}

void FramebufferCanvas::show(std::span<const SDL_Rect> changed)
{
    // A failure here ends the program as a StartupError.
    if (SDL_UpdateWindowSurfaceRects(m_window, changed.data(), static_cast<int>(changed.size())) != 0)
        throw StartupError(std::string("cannot show the window (") + SDL_GetError() + ")");
}

}
