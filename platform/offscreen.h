#pragma once

#include "platform/scaled_bitmaps.h"
#include "platform/surface.h"
#include "platform/units.h"

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace platform {

class Form;
class Typesetter;

// A form drawn in memory by the same painter as the window: for screenshots and pixel checks.
class OffscreenCanvas {
public:
    OffscreenCanvas(const Form& form, Typesetter& typesetter);

    // Draws the whole client area as it looks now.
    void paint();
    // Draws only the given area, as the window does for what changed.
    void paint(const PixelRect& area);
    // 0x00RRGGBB of a pixel of the last drawing.
    std::uint32_t pixel(int x, int y) const;
    // Writes the last drawing to a PNG file; throws std::runtime_error when it cannot.
    void save_png(const std::string& path) const;
    SDL_Surface* surface() const { return m_surface.get(); }

private:
    const Form& m_form;
    Typesetter& m_typesetter;
    ScaledBitmaps m_scaled;
    SurfacePtr m_surface;
};

}
