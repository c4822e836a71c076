/*
 * Draws into a 32-bit XRGB8888 surface sized to the renderer's output in pixels, and shows it
 * through a streaming texture of the same size. surface() must come before show(), which reads
 * both. Every SDL failure throws a StartupError.
 */
#include "platform/host/desktop/texture_canvas.h"

#include "platform/base/startup_error.h"

#include <string>

namespace platform {

TextureCanvas::TextureCanvas(SDL_Window* window)
{
    // Any renderer: a GPU's where there is one, else SDL's own drawing in software.
    m_renderer.reset(SDL_CreateRenderer(window, -1, 0));
    if (!m_renderer)
        throw StartupError(std::string("cannot draw the window: SDL's ") + SDL_GetCurrentVideoDriver()
            + " video driver has no framebuffer of its own, and no renderer could be made for it (" + sdl_reason()
            + ")");
}

WindowCanvas::Surface TextureCanvas::surface()
{
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_renderer.get(), &width, &height) != 0)
        throw StartupError("cannot draw the window: its size in pixels is unknown (" + sdl_reason() + ")");
    // Reused while the output size holds; the second value is true only when a new surface was
    // just made.
    if (m_pixels && m_pixels->w == width && m_pixels->h == height)
        return { m_pixels.get(), false };

    // Dropped first, so a failed remake leaves no texture of the old size beside the new surface.
    m_texture.reset();
    m_pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
    if (m_pixels)
        m_texture.reset(
            SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!m_pixels || !m_texture)
        throw StartupError("cannot draw the window: no room for a picture of " + std::to_string(width) + "x"
            + std::to_string(height) + " pixels (" + sdl_reason() + ")");
    return { m_pixels.get(), true };
}

void TextureCanvas::show(std::span<const SDL_Rect> changed)
{
    for (SDL_Rect const& area : changed) {
        // Offset of the area's first pixel, e.g. x=10, y=2, pitch 2560, 4 bytes per pixel:
        // 2*2560+10*4 = 5160 bytes. The pitch passed below steps each row across the whole
        // surface.
        auto const* pixels = static_cast<const Uint8*>(m_pixels->pixels) + area.y * m_pixels->pitch
            + area.x * m_pixels->format->BytesPerPixel;
        if (SDL_UpdateTexture(m_texture.get(), &area, pixels, m_pixels->pitch) != 0)
            throw StartupError("cannot show the window (" + sdl_reason() + ")");
    }
    // The whole texture every time: a compositor's buffers do not keep what was shown before.
    if (SDL_RenderCopy(m_renderer.get(), m_texture.get(), nullptr, nullptr) != 0)
        throw StartupError("cannot show the window (" + sdl_reason() + ")");
    SDL_RenderPresent(m_renderer.get());
}

}
