#include "platform/drawing/jpeg_decoder.h"

#include <SDL.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

// jpeglib.h wants size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace platform {

namespace {

// One decompression. libjpeg reports an error by calling error_exit, which must not return:
// it jumps back into run(), the only function with setjmp. Everything that outlives the jump is
// a member, reached through `this`, so no local of run() changes between setjmp and longjmp.
class JpegDecompression {
public:
    explicit JpegDecompression(std::span<const std::byte> file)
        : m_file(file)
    {
        m_info.err = jpeg_std_error(&m_errors.manager);
        m_errors.manager.error_exit = on_error;
        m_errors.manager.emit_message = on_message;
        m_errors.owner = this;
    }
    JpegDecompression(const JpegDecompression&) = delete;
    JpegDecompression& operator=(const JpegDecompression&) = delete;
    ~JpegDecompression()
    {
        if (m_created)
            jpeg_destroy_decompress(&m_info);
    }

    // The decoded picture, or an empty pointer with message() saying why not.
    SurfacePtr run()
    {
        if (setjmp(m_jump) != 0)
            return nullptr;
        jpeg_create_decompress(&m_info);
        m_created = true;
        jpeg_mem_src(&m_info, reinterpret_cast<const unsigned char*>(m_file.data()),
            static_cast<unsigned long>(m_file.size()));
        jpeg_read_header(&m_info, TRUE);
        if (m_info.jpeg_color_space != JCS_GRAYSCALE && m_info.jpeg_color_space != JCS_YCbCr
            && m_info.jpeg_color_space != JCS_RGB) {
            std::snprintf(m_message, sizeof m_message, "the JPEG's colours are not grey, YCbCr or RGB (CMYK?)");
            return nullptr;
        }
        // B, G, R, X bytes: XRGB8888 in memory, written by the colour conversion itself. The DCT
        // method, the upsampling and the block smoothing stay at the library's defaults.
        m_info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&m_info);
        m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(m_info.output_width),
            static_cast<int>(m_info.output_height), 32, SDL_PIXELFORMAT_XRGB8888));
        if (!m_surface) {
            std::snprintf(m_message, sizeof m_message, "no surface for the JPEG: %s", SDL_GetError());
            return nullptr;
        }
        auto* const pixels = static_cast<unsigned char*>(m_surface->pixels);
        while (m_info.output_scanline < m_info.output_height) {
            // Up to four rows a call: the 2x2-subsampled pictures decode in steps of two.
            JSAMPROW rows[4];
            JDIMENSION const first = m_info.output_scanline;
            JDIMENSION count = 0;
            for (; count < 4 && first + count < m_info.output_height; ++count)
                rows[count] = pixels + std::size_t(first + count) * std::size_t(m_surface->pitch);
            if (jpeg_read_scanlines(&m_info, rows, count) == 0) {
                std::snprintf(m_message, sizeof m_message, "the JPEG gave no rows past row %u", first);
                return nullptr;
            }
        }
        jpeg_finish_decompress(&m_info);
        return std::move(m_surface);
    }

    char const* message() const { return m_message; }

private:
    struct Errors {
        jpeg_error_mgr manager;
        JpegDecompression* owner;
    };

    static void fail(j_common_ptr info)
    {
        auto* const self = reinterpret_cast<Errors*>(info->err)->owner;
        (*info->err->format_message)(info, self->m_message);
        std::longjmp(self->m_jump, 1);
    }
    static void on_error(j_common_ptr info) { fail(info); }
    // A warning means damaged data (a file cut short, bytes out of place): the picture would come
    // out wrong, so it is an error too. Trace messages (level 0 and up) are not shown.
    static void on_message(j_common_ptr info, int level)
    {
        if (level < 0)
            fail(info);
    }

    std::span<const std::byte> m_file;
    jpeg_decompress_struct m_info {};
    Errors m_errors {};
    bool m_created = false;
    std::jmp_buf m_jump {};
    char m_message[JMSG_LENGTH_MAX] = "";
    SurfacePtr m_surface;
};

}

SurfacePtr decode_jpeg(std::span<const std::byte> file)
{
    JpegDecompression decompression(file);
    SurfacePtr surface = decompression.run();
    if (!surface)
        throw std::runtime_error(decompression.message());
    return surface;
}

}
