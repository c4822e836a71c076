#include "platform/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdexcept>

namespace platform {

Bitmap::Bitmap(SurfacePtr surface)
    : m_surface(std::move(surface))
{
}

int Bitmap::width() const
{
    return m_surface->w;
}
int Bitmap::height() const
{
    return m_surface->h;
}

std::uint32_t Bitmap::pixel(int x, int y) const
{
    auto const* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    std::uint32_t const value = reinterpret_cast<const std::uint32_t*>(row)[x];
    return m_surface->format->Amask == 0 ? value | 0xFF000000 : value;
}

std::shared_ptr<const Bitmap> decode_picture(std::span<const std::byte> bytes, const std::string& what)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        throw std::runtime_error("cannot read the picture " + what + ": " + SDL_GetError());
    SurfacePtr const decoded(IMG_Load_RW(stream, 1));
    if (!decoded)
        throw std::runtime_error("cannot decode the picture " + what + ": " + IMG_GetError());
    bool const opaque = decoded->format->Amask == 0 && SDL_HasColorKey(decoded.get()) == SDL_FALSE;
    // Converting to a format with alpha turns a GIF's transparent colour into transparent pixels.
    // An opaque picture takes the screen's own format, so drawing it is a plain copy.
    SurfacePtr argb(
        SDL_ConvertSurfaceFormat(decoded.get(), opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb)
        throw std::runtime_error("cannot convert the picture " + what + ": " + SDL_GetError());
    // An opaque picture is copied, not blended.
    SDL_SetSurfaceBlendMode(argb.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return std::make_shared<const Bitmap>(std::move(argb));
}

}
