/*
 * Encodes an SDL surface as a PNG in memory, and can write it to a file. encode_png first converts
 * any surface that is not ARGB8888 or XRGB8888, then locks it if needed and passes it to
 * PngWriting. PngWriting's run() drives libpng one row at a time, and on_write appends each output
 * chunk to a byte vector. A libpng error records its message in on_error and then jumps back to
 * run()'s setjmp, and encode_png throws with that message. save_png encodes the whole file before
 * it opens the path.
 */
#include "platform/drawing/png_encoder.h"

#include "platform/base/surface.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <stdexcept>

namespace platform {

namespace {

// One write into memory. libpng reports an error by calling on_error, which jumps back into
// run(), the only function with setjmp; what outlives the jump is a member, reached through `this`.
class PngWriting {
public:
    // `pixels` is ARGB8888 or XRGB8888.
    explicit PngWriting(SDL_Surface* pixels)
        : m_pixels(pixels)
    {
    }
    PngWriting(const PngWriting&) = delete;
    PngWriting& operator=(const PngWriting&) = delete;
    // The info struct is passed only once it exists, so a failure between the two create calls
    // still frees the write struct.
    ~PngWriting()
    {
        if (m_png)
            png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
    }

    bool run()
    {
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, on_error, on_warning);
        if (!m_png)
            return failed("libpng could not start");
        m_info = png_create_info_struct(m_png);
        if (!m_info)
            return failed("libpng could not start");
        // This is set before any libpng call that can report an error. A jump from on_error
        // returns here with a nonzero value, and run() returns false with message() already
        // filled.
        if (setjmp(png_jmpbuf(m_png)) != 0)
            return false;
        png_set_write_fn(m_png, this, on_write, nullptr);
        // ARGB8888 is written as RGBA and XRGB8888 as RGB.
        bool const alpha = m_pixels->format->Amask != 0;
        png_set_IHDR(m_png, m_info, static_cast<png_uint_32>(m_pixels->w), static_cast<png_uint_32>(m_pixels->h), 8,
            alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
            PNG_FILTER_TYPE_DEFAULT);
        png_write_info(m_png, m_info);
        png_set_bgr(m_png); // the rows are B, G, R, A/X bytes
        if (!alpha)
            png_set_filler(m_png, 0, PNG_FILLER_AFTER); // the X byte is left out
        auto* const pixels = static_cast<png_byte*>(m_pixels->pixels);
        // Each row start comes from the pitch, not from width times 4, because the pitch can be
        // larger.
        for (int y = 0; y < m_pixels->h; ++y)
            png_write_row(m_png, pixels + std::size_t(y) * std::size_t(m_pixels->pitch));
        png_write_end(m_png, nullptr);
        return true;
    }

    std::vector<std::byte>& file() { return m_file; }
    char const* message() const { return m_message; }

private:
    bool failed(char const* what)
    {
        std::snprintf(m_message, sizeof m_message, "%s", what);
        return false;
    }
    static void on_error(png_structp png, png_const_charp message)
    {
        auto* const self = static_cast<PngWriting*>(png_get_error_ptr(png));
        std::snprintf(self->m_message, sizeof self->m_message, "%s", message);
        png_longjmp(png, 1);
    }
    static void on_warning(png_structp, png_const_charp) { }
    static void on_write(png_structp png, png_bytep data, png_size_t count)
    {
        auto* const self = static_cast<PngWriting*>(png_get_io_ptr(png));
        auto const* const bytes = reinterpret_cast<const std::byte*>(data);
        // libpng emits chunks in order, so appending them builds the complete file in m_file.
        self->m_file.insert(self->m_file.end(), bytes, bytes + count);
    }

    SDL_Surface* m_pixels;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    std::vector<std::byte> m_file;
    char m_message[200] = "";
};

}

std::vector<std::byte> encode_png(SDL_Surface* surface)
{
    SurfacePtr converted;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 && surface->format->format != SDL_PIXELFORMAT_XRGB8888) {
        // A colour key counts as alpha, so a keyed surface is converted to ARGB8888 and written as
        // RGBA.
        bool const alpha = surface->format->Amask != 0 || SDL_HasColorKey(surface) == SDL_TRUE;
        converted.reset(
            SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888, 0));
        if (!converted)
            throw std::runtime_error(std::string("cannot convert the surface for PNG: ") + SDL_GetError());
        surface = converted.get();
    }
    // The unlock below runs whether or not run() succeeded, and it comes before any throw.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        throw std::runtime_error(std::string("cannot read the surface for PNG: ") + SDL_GetError());
    PngWriting writing(surface);
    bool const written = writing.run();
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    if (!written)
        throw std::runtime_error(std::string("cannot encode PNG: ") + writing.message());
    return std::move(writing.file());
}

void save_png(SDL_Surface* surface, const std::string& path)
{
    std::vector<std::byte> const file = encode_png(surface);
    SDL_RWops* const out = SDL_RWFromFile(path.c_str(), "wb");
    if (!out)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    bool const complete = SDL_RWwrite(out, file.data(), 1, file.size()) == file.size();
    // The SDL error from a short write is saved now, before SDL_RWclose can replace it.
    std::string const why = complete ? "" : SDL_GetError();
    // A close failure is reported only after a complete write. After a short write, the saved
    // write error is thrown instead.
    if (SDL_RWclose(out) != 0 && complete)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    if (!complete)
        throw std::runtime_error("cannot write " + path + ": " + why);
}

}
