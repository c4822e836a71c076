#pragma once

#include "platform/drawing/button_look.h"
#include "platform/drawing/painter.h"

#include <SDL_surface.h>

namespace platform {

class ScaledBitmaps;
class Typesetter;

// Paints on a 32-bit SDL surface (XRGB or ARGB; no other depth) (the window's or one in memory), inside a clip
// rectangle. The same painter serves the screen, screenshots and tests, so all see the same pixels.
class SurfacePainter final : public Painter {
public:
    SurfacePainter(SDL_Surface* target, const PixelRect& clip, Typesetter& typesetter, ScaledBitmaps& scaled);
    ~SurfacePainter() override;

    void fill_rect(const PixelRect& rect, std::uint32_t rgb) override;
    void draw_bitmap(const Bitmap& bitmap, const PixelRect& rect) override;
    void draw_text(const DesignFont& font, std::string_view text, std::uint32_t rgb, const PixelRect& box,
        Alignment alignment) override;
    void draw_button(
        const PixelRect& rect, const ButtonLook& look, const DesignFont& font, std::string_view caption) override;
    void draw_line(PixelPoint from, PixelPoint to, std::uint32_t rgb, int width) override;
    void draw_hatched_ellipse(const PixelRect& rect, std::uint32_t fill_rgb, std::uint32_t hatch_rgb,
        std::uint32_t border_rgb, int border_width) override;

private:
    void blend(SDL_Surface* source, PixelPoint at);
    std::uint32_t map(std::uint32_t rgb) const;
    PixelRect clip_rect() const;

    SDL_Surface* m_target;
    Typesetter& m_typesetter;
    ScaledBitmaps& m_scaled;
};

}
