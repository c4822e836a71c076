#pragma once

#include "platform/window/window_canvas.h"

namespace platform {

// The window's own framebuffer, as SDL's window surface gives it: on X11 a shared-memory image,
// on Windows a device-independent bitmap. Only the changed areas are sent to the display.
class FramebufferCanvas final : public WindowCanvas {
public:
    explicit FramebufferCanvas(SDL_Window* window);

    Surface surface() override;
    void show(std::span<const SDL_Rect> changed) override;

private:
    SDL_Window* m_window;
    SDL_Surface* m_last = nullptr;
    int m_last_width = 0;
    int m_last_height = 0;
};

}
