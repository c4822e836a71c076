#include "platform/drawing/picture_file.h"

#include "platform/drawing/gif_decoder.h"
#include "platform/drawing/jpeg_decoder.h"
#include "platform/drawing/png_decoder.h"

#include <SDL.h>
#include <optional>
#include <stdexcept>

namespace platform {

namespace {

// Reads the bytes of a header one at a time; past the end every read gives nothing.
class HeaderReader {
public:
    explicit HeaderReader(std::span<const std::byte> bytes)
        : m_bytes(bytes)
    {
    }

    bool has(std::size_t count) const { return m_at + count <= m_bytes.size(); }
    int byte() { return has(1) ? static_cast<int>(m_bytes[m_at++]) : -1; }
    std::optional<int> little16()
    {
        if (!has(2))
            return std::nullopt;
        int const low = byte();
        return low | (byte() << 8);
    }
    std::optional<int> big16()
    {
        if (!has(2))
            return std::nullopt;
        int const high = byte();
        return (high << 8) | byte();
    }
    std::optional<int> big32()
    {
        auto const high = big16();
        auto const low = big16();
        if (!high || !low || *high > 0x7FFF)
            return std::nullopt;
        return (*high << 16) | *low;
    }
    bool skip(std::size_t count)
    {
        if (!has(count))
            return false;
        m_at += count;
        return true;
    }
    bool starts_with(std::string_view signature) const
    {
        if (m_bytes.size() < signature.size())
            return false;
        for (std::size_t i = 0; i < signature.size(); ++i) {
            if (m_bytes[i] != static_cast<std::byte>(signature[i]))
                return false;
        }
        return true;
    }

private:
    std::span<const std::byte> m_bytes;
    std::size_t m_at = 0;
};

std::optional<PixelSize> sized(std::optional<int> width, std::optional<int> height)
{
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return PixelSize { *width, *height };
}

enum class PictureFormat { Gif, Jpeg, Png, Unknown };

// The format a file's first bytes, its signature, name.
PictureFormat format_of(const HeaderReader& in)
{
    if (in.starts_with("GIF87a") || in.starts_with("GIF89a"))
        return PictureFormat::Gif;
    if (in.starts_with("\xFF\xD8"))
        return PictureFormat::Jpeg;
    if (in.starts_with("\x89PNG\r\n\x1A\n"))
        return PictureFormat::Png;
    return PictureFormat::Unknown;
}

// The first frame's size: the image descriptor after the colour table and any extensions.
std::optional<PixelSize> gif_size(HeaderReader& in)
{
    in.skip(6 + 4); // signature, logical screen size
    int const flags = in.byte();
    in.skip(2); // background colour, aspect ratio
    if (flags >= 0 && (flags & 0x80) != 0)
        in.skip(3u << ((flags & 7) + 1));
    int block = in.byte();
    for (; block == 0x21; block = in.byte()) {
        in.byte(); // the extension's label
        for (int size = in.byte(); size > 0; size = in.byte())
            in.skip(static_cast<std::size_t>(size));
    }
    if (block != 0x2C) // no image descriptor
        return std::nullopt;
    in.skip(4); // the frame's place on the screen
    auto const width = in.little16();
    return sized(width, in.little16());
}

// The frame header's size: the first start-of-frame marker.
std::optional<PixelSize> jpeg_size(HeaderReader& in)
{
    in.skip(2); // start of image
    while (in.has(4)) {
        if (in.byte() != 0xFF)
            return std::nullopt;
        int marker = in.byte();
        while (marker == 0xFF) // fill bytes
            marker = in.byte();
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a length
        auto const length = in.big16();
        if (!length || *length < 2)
            return std::nullopt;
        bool const start_of_frame
            = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (start_of_frame) {
            in.byte(); // sample precision
            auto const height = in.big16();
            return sized(in.big16(), height);
        }
        if (marker == 0xDA || !in.skip(static_cast<std::size_t>(*length - 2)))
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<PixelSize> png_size(HeaderReader& in)
{
    in.skip(8 + 4); // signature, the first chunk's length
    if (in.byte() != 'I' || in.byte() != 'H' || in.byte() != 'D' || in.byte() != 'R')
        return std::nullopt;
    auto const width = in.big32();
    return sized(width, in.big32());
}

}

SurfacePtr decode_picture_pixels(std::span<const std::byte> bytes, const std::string& what)
{
    // Each decoder gives ARGB8888 when the picture has transparency (a GIF's transparent colour,
    // a PNG's alpha), else the screen's own XRGB8888, so drawing an opaque picture is a plain copy.
    SurfacePtr pixels;
    try {
        switch (format_of(HeaderReader(bytes))) {
        case PictureFormat::Gif:
            pixels = decode_gif(bytes);
            break;
        case PictureFormat::Jpeg:
            pixels = decode_jpeg(bytes);
            break;
        case PictureFormat::Png:
            pixels = decode_png(bytes);
            break;
        case PictureFormat::Unknown:
            throw std::runtime_error("not a GIF, JPEG or PNG file");
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot decode the picture " + what + ": " + error.what());
    }
    // An opaque picture is copied, not blended.
    SDL_SetSurfaceBlendMode(pixels.get(), pixels->format->Amask == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return pixels;
}

PixelSize picture_file_size(std::span<const std::byte> file, const std::string& what)
{
    HeaderReader in(file);
    std::optional<PixelSize> size;
    switch (format_of(in)) {
    case PictureFormat::Gif:
        size = gif_size(in);
        break;
    case PictureFormat::Jpeg:
        size = jpeg_size(in);
        break;
    case PictureFormat::Png:
        size = png_size(in);
        break;
    case PictureFormat::Unknown:
        break;
    }
    if (!size)
        throw std::runtime_error("cannot read the size of the picture " + what + " from its header");
    return *size;
}

std::shared_ptr<const Bitmap> decode_picture(std::span<const std::byte> bytes, const std::string& what)
{
    return std::make_shared<const Bitmap>(decode_picture_pixels(bytes, what));
}

}
