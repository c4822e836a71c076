#pragma once

#include "platform/base/surface.h"
#include "platform/base/units.h"

#include <SDL_surface.h>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// The pixels of one picture: 32-bit ARGB with straight alpha (an opaque picture 32-bit RGB), never
// changed once decoded. Every holder of the same picture shares one Bitmap.
//
// A Bitmap made from a picture file knows its size from the file's header and decodes the pixels
// the first time they are drawn or read, once; a picture that is never shown is never decoded.
class Bitmap {
public:
    // Pixels already decoded or drawn.
    explicit Bitmap(SurfacePtr surface);
    // A picture file (JPEG, GIF, PNG) whose bytes stay where they are for the Bitmap's life, as
    // those compiled into the program do. Reads the header now; throws std::runtime_error naming
    // `what` when it gives no size.
    Bitmap(std::span<const std::byte> file, std::string what);

    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    // The pixels, decoded now if they are not yet. Throws std::runtime_error naming the picture
    // when its bytes cannot be decoded.
    SDL_Surface* surface() const;
    // 0xAARRGGBB of one pixel.
    std::uint32_t pixel(int x, int y) const;
    bool is_decoded() const { return m_surface != nullptr; }
    // Lets go of the decoded pixels of a picture made from a file, to be decoded again when next
    // needed; a surface() pointer taken before no longer holds. Pixels made in memory stay.
    void release_pixels() const;

private:
    std::span<const std::byte> m_file;
    std::string m_what;
    PixelSize m_size;
    mutable SurfacePtr m_surface;
};

}
