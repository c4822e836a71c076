/*
 * Holds picture pixels that are either given as a surface or decoded lazily from file bytes,
 * checking the decoded size against the size read from the header at construction. A file-backed
 * bitmap can drop its pixels and decode them again later; a surface-backed one keeps them, since
 * it has no bytes to decode from.
 */
#include "platform/drawing/bitmap.h"

#include "platform/drawing/picture_file.h"

#include <SDL.h>
#include <stdexcept>

namespace platform {

Bitmap::Bitmap(SurfacePtr surface)
    : m_size { surface->w, surface->h }
    , m_surface(std::move(surface))
{
}

Bitmap::Bitmap(std::span<const std::byte> file, std::string what)
    : m_file(file)
    , m_what(std::move(what))
    , m_size(picture_file_size(file, m_what))
{
}

SDL_Surface* Bitmap::surface() const
{
    if (!m_surface) {
        SurfacePtr decoded = decode_picture_pixels(m_file, m_what);
        if (decoded->w != m_size.width || decoded->h != m_size.height)
            throw std::runtime_error("the picture " + m_what + " decodes to " + std::to_string(decoded->w) + " x "
                + std::to_string(decoded->h) + ", not to the " + std::to_string(m_size.width) + " x "
                + std::to_string(m_size.height) + " its header gives");
        m_surface = std::move(decoded);
    }
    return m_surface.get();
}

void Bitmap::release_pixels() const
{
    if (!m_file.empty())
        m_surface.reset();
}

std::uint32_t Bitmap::pixel(int x, int y) const
{
    SDL_Surface const* pixels = surface();
    // The pitch, not the width times four, is the step between rows.
    auto const* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
    std::uint32_t const value = reinterpret_cast<const std::uint32_t*>(row)[x];
    // A surface without an alpha channel reads as fully opaque.
    return pixels->format->Amask == 0 ? value | 0xFF000000 : value;
}

}
