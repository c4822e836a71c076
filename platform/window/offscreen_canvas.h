#pragma once

#include "platform/base/surface.h"
#include "platform/base/units.h"
#include "platform/drawing/scaled_bitmaps.h"

#include <SDL_surface.h>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Form;
class Typesetter;

// A form drawn in memory by the same painter as the window: for screenshots and pixel checks.
class OffscreenCanvas {
public:
    // Pictures are scaled into a cache of the canvas's own, or into one that several canvases share
    // (so that a new canvas finds the pictures scaled already); the shared cache must not outlive
    // the pictures it holds.
    OffscreenCanvas(const Form& form, Typesetter& typesetter);
    OffscreenCanvas(const Form& form, Typesetter& typesetter, ScaledBitmaps& scaled);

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
    std::unique_ptr<ScaledBitmaps> m_own_scaled;
    ScaledBitmaps& m_scaled;
    SurfacePtr m_surface;
};

}
