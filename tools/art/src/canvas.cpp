/*
 * Wraps a cairo ARGB32 image surface and its drawing context in owning pointers, and turns cairo
 * error states into exceptions. Callers draw through cr(), or write pixels directly between
 * pixels(), which flushes pending drawing, and mark_dirty(), which tells cairo the memory changed.
 */
#include "canvas.h"

#include <stdexcept>
#include <string>

namespace art {

Canvas::Canvas(int width, int height)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
{
}

// Width and height are read before the status check. If the check throws, the already-built
// m_surface member is still destroyed during unwinding, so an error surface is released.
Canvas::Canvas(cairo_surface_t* surface)
    : m_width(cairo_image_surface_get_width(surface))
    , m_height(cairo_image_surface_get_height(surface))
    , m_surface(surface)
    , m_cr(cairo_create(surface))
{
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot make a drawing surface: ")
            + cairo_status_to_string(cairo_surface_status(surface)));
    check(m_cr.get(), "making a drawing context");
}

void Canvas::use_design_space(double design_width, double design_height) const
{
    cairo_identity_matrix(cr());
    cairo_scale(cr(), m_width / design_width, m_height / design_height);
}

std::uint32_t* Canvas::pixels() const
{
    cairo_surface_flush(surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

// Stride is in bytes and can exceed width × 4. Dividing by 4 gives the row step in 32-bit pixels.
int Canvas::stride_pixels() const { return cairo_image_surface_get_stride(surface()) / 4; }

void Canvas::mark_dirty() const { cairo_surface_mark_dirty(surface()); }

void check(cairo_t* cr, const char* what)
{
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("drawing failed while ") + what + ": "
            + cairo_status_to_string(cairo_status(cr)));
}

}
