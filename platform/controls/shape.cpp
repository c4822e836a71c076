#include "platform/controls/shape.h"

#include "platform/drawing/painter.h"

namespace platform {

void Shape::paint(Painter& painter) const
{
    // The patch is an oval filled with its fill colour, hatched in its background colour, inside
    // its outline.
    painter.draw_hatched_ellipse(pixel_bounds(), to_rgb(m_design.fill_color), to_rgb(m_design.back_color),
        to_rgb(m_design.border_color), m_design.border_width);
}

}
