#pragma once

#include "platform/drawing/surface.h"
#include "platform/base/units.h"

#include <SDL_surface.h>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// The size a picture file (JPEG, GIF, PNG) decodes to, read from its header: a GIF's first frame,
// not its logical screen. Throws std::runtime_error naming `what` when the header gives no size.
PixelSize picture_file_size(std::span<const std::byte> file, const std::string& what);

// Decodes a whole picture file (JPEG, GIF, PNG) from memory now. A GIF shows its frame alone at the
// frame's size, its transparent colour as transparent. Throws std::runtime_error naming `what`
// when the bytes cannot be decoded.
std::shared_ptr<const Bitmap> decode_picture(std::span<const std::byte> bytes, const std::string& what);

// An image's Picture property: the shared pixels and the name of the control that held the
// picture in the design data. Copying a Picture from one image to another copies both.
class Picture {
public:
    Picture() = default;
    Picture(std::shared_ptr<const Bitmap> bitmap, std::string design_holder)
        : m_bitmap(std::move(bitmap))
        , m_design_holder(std::move(design_holder))
    {
    }

    const Bitmap* bitmap() const { return m_bitmap.get(); }
    const std::string& design_holder() const { return m_design_holder; }
    bool is_empty() const { return !m_bitmap; }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    std::shared_ptr<const Bitmap> m_bitmap;
    std::string m_design_holder;
};

}
