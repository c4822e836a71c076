#pragma once

#include "platform/surface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Surface;

namespace platform {

// Decoded pixels of one picture: 32-bit ARGB with straight alpha (an opaque picture 32-bit RGB),
// never changed after decoding.
// Every holder of the same picture shares one Bitmap.
class Bitmap {
public:
    explicit Bitmap(SurfacePtr surface);

    int width() const;
    int height() const;
    SDL_Surface* surface() const { return m_surface.get(); }
    // 0xAARRGGBB of one pixel.
    std::uint32_t pixel(int x, int y) const;

private:
    SurfacePtr m_surface;
};

// Decodes a whole picture file (JPEG, GIF, PNG) from memory. A GIF shows its frame alone at the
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
