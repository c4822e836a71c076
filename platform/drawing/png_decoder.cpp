#include "platform/drawing/png_decoder.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

// One read. libpng reports an error by calling on_error, which must not return: it jumps back
// into run(), the only function with setjmp. Everything that outlives the jump is a member,
// reached through `this`, so no local of run() changes between setjmp and longjmp.
class PngReading {
public:
    explicit PngReading(std::span<const std::byte> file)
        : m_file(file)
    {
    }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;
    ~PngReading()
    {
        if (m_png)
            png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    }

    // The decoded picture, or an empty pointer with message() saying why not.
    SurfacePtr run()
    {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, on_error, on_warning);
        if (!m_png)
            return failed("libpng could not start");
        m_info = png_create_info_struct(m_png);
        if (!m_info)
            return failed("libpng could not start");
        if (setjmp(png_jmpbuf(m_png)) != 0)
            return nullptr;
        png_set_read_fn(m_png, this, on_read);
        png_read_info(m_png, m_info);
        int const colour_type = png_get_color_type(m_png, m_info);
        bool const alpha = (colour_type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(m_png, m_info, PNG_INFO_tRNS) != 0;
        png_set_strip_16(m_png);
        png_set_packing(m_png);
        png_set_expand(m_png); // palette to RGB, grey below 8 bits to 8, tRNS to alpha
        png_set_gray_to_rgb(m_png);
        png_set_bgr(m_png); // B, G, R, A bytes: ARGB8888 in memory
        if (!alpha)
            png_set_filler(m_png, 0xFF, PNG_FILLER_AFTER);
        int const passes = png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        png_uint_32 const width = png_get_image_width(m_png, m_info);
        png_uint_32 const height = png_get_image_height(m_png, m_info);
        if (png_get_rowbytes(m_png, m_info) != std::size_t(width) * 4)
            return failed("the PNG's rows do not widen to 4 bytes a pixel");
        m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
            alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888));
        if (!m_surface)
            return failed("no surface for the PNG", SDL_GetError());
        auto* const pixels = static_cast<png_byte*>(m_surface->pixels);
        for (int pass = 0; pass < passes; ++pass) {
            for (png_uint_32 y = 0; y < height; ++y)
                png_read_row(m_png, pixels + std::size_t(y) * std::size_t(m_surface->pitch), nullptr);
        }
        png_read_end(m_png, nullptr);
        return std::move(m_surface);
    }

    char const* message() const { return m_message; }

private:
    SurfacePtr failed(char const* what, char const* why = nullptr)
    {
        std::snprintf(m_message, sizeof m_message, why ? "%s: %s" : "%s", what, why);
        return nullptr;
    }

    static void on_error(png_structp png, png_const_charp message)
    {
        auto* const self = static_cast<PngReading*>(png_get_error_ptr(png));
        std::snprintf(self->m_message, sizeof self->m_message, "%s", message);
        png_longjmp(png, 1);
    }
    // Warnings are about chunks that do not change the pixels (a colour profile, text): not shown.
    static void on_warning(png_structp, png_const_charp) { }
    static void on_read(png_structp png, png_bytep into, png_size_t count)
    {
        auto* const self = static_cast<PngReading*>(png_get_io_ptr(png));
        if (count > self->m_file.size() - self->m_at)
            png_error(png, "the PNG ends early");
        std::memcpy(into, self->m_file.data() + self->m_at, count);
        self->m_at += count;
    }

    std::span<const std::byte> m_file;
    std::size_t m_at = 0;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    char m_message[200] = "";
    SurfacePtr m_surface;
};

}

SurfacePtr decode_png(std::span<const std::byte> file)
{
    PngReading reading(file);
    SurfacePtr surface = reading.run();
    if (!surface)
        throw std::runtime_error(reading.message());
    return surface;
}

}
