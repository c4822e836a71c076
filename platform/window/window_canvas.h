#pragma once

#include <SDL_rect.h>
#include <SDL_surface.h>
#include <SDL_video.h>
#include <memory>
#include <span>
#include <string>

namespace platform {

// Where a window's picture is drawn: a surface as large as the window in the display's own pixels,
// and the way its changed areas reach the screen. The surface is lost whenever the window changes
// size or density; a fresh one must be drawn whole.
class WindowCanvas {
public:
    struct Surface {
        SDL_Surface* pixels;
        bool is_fresh; // its pixels are not the picture shown so far: draw them all
    };

    virtual ~WindowCanvas() = default;

    // The surface for the window as it is now.
    virtual Surface surface() = 0;
    // Sends the changed areas of the surface to the screen.
    virtual void show(std::span<const SDL_Rect> changed) = 0;

    // The canvas the video driver draws best on: the window's own framebuffer where the driver has
    // one (X11, Windows), otherwise a renderer's texture at the output's density (Wayland).
    static std::unique_ptr<WindowCanvas> for_window(SDL_Window* window);

protected:
    // SDL's error text for a failure, which some drivers leave empty.
    static std::string sdl_reason();
};

}
