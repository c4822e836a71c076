/*
 * Paints the two kinds of shape control in pixels: a Shape as nested filled rectangles under a
 * frame, a Line as one stroke between its two endpoints, whose normalised box serves as its
 * control bounds.
 */
#include "platform/shape.h"

#include "platform/painter.h"

#include <algorithm>

namespace platform {

void Shape::paint(Painter& painter) const
{
    PixelRect const bounds = pixel_bounds();
    // The patch is filled with its fill colour, leaving a rim of its background colour inside
    // the outline.
    int const border = m_design.border_width;
    // The order matters: the background fills the whole bounds, the fill covers all but a rim of
    // border+2 pixels, and the frame comes last so neither fill covers it. With border 1, a
    // 40-pixel square keeps a 34-pixel fill.
    painter.fill_rect(bounds, to_rgb(m_design.back_color));
    int const inset = border + 2;
    painter.fill_rect({ bounds.x + inset, bounds.y + inset, bounds.width - 2 * inset, bounds.height - 2 * inset },
        to_rgb(m_design.fill_color));
    painter.draw_frame(bounds, to_rgb(m_design.border_color), border);
}

// The box takes the smaller coordinates and the absolute differences, so a line drawn right to
// left or bottom to top still has a non-negative size.
Line::Line(ControlId id, Design design)
    : VisualControl(std::move(id),
          Box { std::min(design.x1, design.x2), std::min(design.y1, design.y2),
              std::max(design.x1, design.x2) - std::min(design.x1, design.x2),
              std::max(design.y1, design.y2) - std::min(design.y1, design.y2) },
          design.visible)
    , m_design(design)
{
}

PixelRect Line::pixel_bounds() const
{
    PixelRect const box = to_pixels(left(), top(), width(), height());
    // One extra pixel each way takes in the endpoint pixel, so a horizontal line of zero height
    // still covers one row.
    return { box.x, box.y, box.width + 1, box.height + 1 };
}

void Line::paint(Painter& painter) const
{
    painter.draw_line({ to_pixels(m_design.x1), to_pixels(m_design.y1) },
        { to_pixels(m_design.x2), to_pixels(m_design.y2) }, to_rgb(m_design.border_color), 1);
}

}
