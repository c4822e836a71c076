#pragma once

#include "platform/base/units.h"
#include "platform/drawing/button_look.h"
#include "platform/text/design_font.h"

#include <string_view>

namespace platform {

class Bitmap;

enum class Alignment { Left, Right, Center };

// The drawing operations that controls paint themselves with, in pixels of the client area.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void fill_rect(const PixelRect& rect, std::uint32_t rgb) = 0;
    // Draws the bitmap scaled to rect, its transparent parts left undrawn.
    virtual void draw_bitmap(const Bitmap& bitmap, const PixelRect& rect) = 0;
    virtual void draw_text(
        const DesignFont& font, std::string_view text, std::uint32_t rgb, const PixelRect& box, Alignment alignment)
        = 0;
    virtual void draw_button(
        const PixelRect& rect, const ButtonLook& look, const DesignFont& font, std::string_view caption)
        = 0;
    virtual void draw_line(PixelPoint from, PixelPoint to, std::uint32_t rgb, int width) = 0;
    // An ellipse inside rect: its inside hatched with fine diagonal lines of hatch_rgb over
    // fill_rgb, and an outline border_width pixels wide.
    virtual void draw_hatched_ellipse(const PixelRect& rect, std::uint32_t fill_rgb, std::uint32_t hatch_rgb,
        std::uint32_t border_rgb, int border_width)
        = 0;
};

}
