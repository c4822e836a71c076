#include "platform/drawing/gif_decoder.h"

#include <SDL.h>
#include <gif_lib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// The file in memory as giflib reads it: a short count tells giflib the file has ended.
struct MemoryStream {
    std::span<const std::byte> bytes;
    std::size_t at = 0;
};

int read_memory(GifFileType* gif, GifByteType* into, int count)
{
    auto& stream = *static_cast<MemoryStream*>(gif->UserData);
    std::size_t const left = stream.bytes.size() - stream.at;
    std::size_t const taken = count < 0 ? 0 : std::min(left, static_cast<std::size_t>(count));
    std::memcpy(into, stream.bytes.data() + stream.at, taken);
    stream.at += taken;
    return static_cast<int>(taken);
}

std::string gif_error(int code)
{
    // giflib's reading stops with "failed to read" when the bytes run out.
    if (code == D_GIF_ERR_READ_FAILED)
        return "the GIF ends early";
    char const* text = GifErrorString(code);
    return text ? text : "giflib error " + std::to_string(code);
}

// Owns the open file; closing it frees everything giflib allocated.
class GifReader {
public:
    explicit GifReader(std::span<const std::byte> file)
        : m_stream { file, 0 }
    {
        int error = 0;
        m_gif = DGifOpen(&m_stream, read_memory, &error);
        if (!m_gif)
            throw std::runtime_error(gif_error(error));
    }
    GifReader(const GifReader&) = delete;
    GifReader& operator=(const GifReader&) = delete;
    ~GifReader() { DGifCloseFile(m_gif, nullptr); }

    GifFileType* operator->() const { return m_gif; }
    GifFileType* get() const { return m_gif; }

    // Throws giflib's reason when a call failed.
    void check(int result) const
    {
        if (result != GIF_OK)
            throw std::runtime_error(gif_error(m_gif->Error));
    }

private:
    MemoryStream m_stream;
    GifFileType* m_gif = nullptr;
};

// A graphic control extension (label 0xF9) is a 4-byte block: flags, delay (2 bytes), transparent
// index; flag bit 0 says whether the index is used. A later one without the flag leaves an earlier
// transparent index in place.
void read_extension(GifReader& gif, int& transparent)
{
    int code = 0;
    GifByteType* block = nullptr;
    gif.check(DGifGetExtension(gif.get(), &code, &block));
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4 && (block[1] & 1) != 0)
        transparent = block[4];
    while (block)
        gif.check(DGifGetExtensionNext(gif.get(), &block));
}

SurfacePtr read_image(GifReader& gif, int transparent)
{
    gif.check(DGifGetImageDesc(gif.get()));
    GifImageDesc const& image = gif->Image;
    if (image.Width <= 0 || image.Height <= 0)
        throw std::runtime_error("the GIF's image is empty");
    ColorMapObject const* colours = image.ColorMap ? image.ColorMap : gif->SColorMap;
    if (!colours)
        throw std::runtime_error("the GIF's image has no colour table");

    std::array<std::uint32_t, 256> argb;
    argb.fill(0xFFFFFFFF);
    for (int i = 0; i < colours->ColorCount && i < 256; ++i) {
        GifColorType const& c = colours->Colors[i];
        argb[static_cast<std::size_t>(i)] = 0xFF000000u | std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue;
    }
    if (transparent >= 0)
        argb[static_cast<std::size_t>(transparent)] &= 0x00FFFFFF;

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.Width, image.Height, 32,
        transparent >= 0 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888));
    if (!surface)
        throw std::runtime_error(std::string("no surface for the GIF's image: ") + SDL_GetError());

    // An interlaced image comes in four passes: every 8th row from 0, every 8th from 4, every 4th
    // from 2, every 2nd from 1.
    struct Pass {
        int first, step;
    };
    static constexpr Pass whole[] = { { 0, 1 } };
    static constexpr Pass interlaced[] = { { 0, 8 }, { 4, 8 }, { 2, 4 }, { 1, 2 } };
    std::span<const Pass> const passes = image.Interlace ? std::span<const Pass>(interlaced) : std::span<const Pass>(whole);

    auto* const pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (Pass const& pass : passes) {
        for (int y = pass.first; y < image.Height; y += pass.step) {
            auto* const row = reinterpret_cast<std::uint32_t*>(pixels + std::size_t(y) * std::size_t(surface->pitch));
            // The indices go into the row's last quarter and are widened to colours in place, left to right.
            auto* const indices = reinterpret_cast<GifPixelType*>(row) + 3 * std::size_t(image.Width);
            gif.check(DGifGetLine(gif.get(), indices, image.Width));
            for (int x = 0; x < image.Width; ++x)
                row[x] = argb[indices[x]];
        }
    }
    return surface;
}

}

SurfacePtr decode_gif(std::span<const std::byte> file)
{
    GifReader gif(file);
    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        gif.check(DGifGetRecordType(gif.get(), &record));
        switch (record) {
        case EXTENSION_RECORD_TYPE:
            read_extension(gif, transparent);
            break;
        case IMAGE_DESC_RECORD_TYPE:
            return read_image(gif, transparent);
        case TERMINATE_RECORD_TYPE:
            throw std::runtime_error("the GIF holds no image");
        default:
            throw std::runtime_error("the GIF has an unknown block");
        }
    }
}

}
