/*
 * Renders a form into a memory surface of its client size with the same painter the window uses,
 * then reads single pixels back or writes the picture as a PNG. Either constructor throws
 * std::runtime_error with SDL's reason when the surface cannot be made.
 */
#include "platform/window/offscreen_canvas.h"

#include "platform/drawing/png_encoder.h"
#include "platform/drawing/surface_painter.h"
#include "platform/form.h"

#include <SDL.h>
#include <stdexcept>

namespace platform {

OffscreenCanvas::OffscreenCanvas(const Form& form, Typesetter& typesetter)
    : m_form(form)
    , m_typesetter(typesetter)
    , m_own_scaled(std::make_unique<ScaledBitmaps>())
    , m_scaled(*m_own_scaled)
    , m_surface(SDL_CreateRGBSurfaceWithFormat(
          0, form.client_size().width, form.client_size().height, 32, SDL_PIXELFORMAT_XRGB8888))
{
    if (!m_surface)
        throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
}

OffscreenCanvas::OffscreenCanvas(const Form& form, Typesetter& typesetter, ScaledBitmaps& scaled)
    : m_form(form)
    , m_typesetter(typesetter)
    , m_scaled(scaled)
    , m_surface(SDL_CreateRGBSurfaceWithFormat(
          0, form.client_size().width, form.client_size().height, 32, SDL_PIXELFORMAT_XRGB8888))
{
    if (!m_surface)
        throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
}

void OffscreenCanvas::paint()
{
    paint({ 0, 0, m_surface->w, m_surface->h });
}

void OffscreenCanvas::paint(const PixelRect& area)
{
    SurfacePainter painter(m_surface.get(), area, m_typesetter, m_scaled);
    m_form.paint(painter, area);
}

std::uint32_t OffscreenCanvas::pixel(int x, int y) const
{
    auto const* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    // XRGB8888 leaves the top byte unspecified, so it is masked off.
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

void OffscreenCanvas::save_png(const std::string& path) const
{
    platform::save_png(m_surface.get(), path);
}

}
