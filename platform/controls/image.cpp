/*
 * Shows a shared picture either scaled to the control's box or at the picture's own pixel size, in
 * which case the box is resized to match; set_picture asks for a redraw of both the old and the
 * new area.
 */
#include "platform/controls/image.h"

#include "platform/drawing/painter.h"

namespace platform {

Image::Image(ControlId id, Design design)
    : VisualControl(std::move(id), design.box, design.visible)
    , m_picture(std::move(design.picture))
    , m_stretch(design.stretch)
{
}

void Image::set_picture(const Picture& picture)
{
    if (picture == m_picture)
        return; // the same picture again: nothing to redraw
    change([&] {
        m_picture = picture;
        // Resizing inside change() lets the second invalidate cover the new size, for example a 32
        // x 32 picture giving a box 32 * kTwipsPerPixel twips on each side.
        fit_to_picture();
    });
}

void Image::fit_to_picture()
{
    if (m_stretch || m_picture.is_empty())
        return;
    box().width = static_cast<Twips>(m_picture.bitmap()->width() * kTwipsPerPixel);
    box().height = static_cast<Twips>(m_picture.bitmap()->height() * kTwipsPerPixel);
}

void Image::paint(Painter& painter) const
{
    if (m_picture.is_empty())
        return;
    PixelRect rect = pixel_bounds();
    if (!m_stretch)
        rect = { rect.x, rect.y, m_picture.bitmap()->width(), m_picture.bitmap()->height() };
    painter.draw_bitmap(*m_picture.bitmap(), rect);
}

}
