/*
 * Derives a line's box from its two end points and draws the line from the stored end points
 * rather than from the box.
 */
#include "platform/controls/line.h"

#include "platform/drawing/painter.h"

#include <algorithm>

namespace platform {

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
    // One extra pixel each way keeps the end points inside the redraw area, so a horizontal line
    // still gets an area one pixel high.
    return { box.x, box.y, box.width + 1, box.height + 1 };
}

void Line::paint(Painter& painter) const
{
    painter.draw_line({ to_pixels(m_design.x1), to_pixels(m_design.y1) },
        { to_pixels(m_design.x2), to_pixels(m_design.y2) }, to_rgb(m_design.border_color), 1);
}

}
