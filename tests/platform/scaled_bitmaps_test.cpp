// Scaled copies of pictures: which pictures keep their own pixels once a scaled copy is made.

#include "tests/platform/test_form.h"

#include "platform/scaled_bitmaps.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// A PNG file of a picture of the given size, made in memory: a colour ramp over a transparent
// corner, so that scaling has something to average.
std::vector<std::byte> png_file(int width, int height)
{
    // The top-left quarter is transparent; red rises with x and green with y, so neighbouring
    // pixels differ and scaling has to average them.
    auto const picture = test::make_bitmap(width, height, [&](int x, int y) {
        std::uint32_t const alpha = x < width / 4 && y < height / 4 ? 0x00 : 0xFF;
        return alpha << 24 | static_cast<std::uint32_t>(x * 255 / width) << 16
            | static_cast<std::uint32_t>(y * 255 / height) << 8 | 0x40;
    });
    // The memory stream cannot grow, so the buffer is sized for the raw pixels plus headroom and
    // then cut to what was written.
    std::vector<std::byte> file(static_cast<std::size_t>(width) * height * 4 + 4096);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    if (!stream || IMG_SavePNG_RW(picture->surface(), stream, 0) != 0)
        throw std::runtime_error(std::string("cannot write a test PNG: ") + IMG_GetError());
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return file;
}

bool same_pixels(SDL_Surface* a, SDL_Surface* b)
{
    if (a->w != b->w || a->h != b->h)
        return false;
    for (int y = 0; y < a->h; ++y) {
        // Compares w times four bytes of each row, leaving out the pitch padding; both surfaces
        // are taken as 32-bit.
        if (std::memcmp(static_cast<const std::byte*>(a->pixels) + y * a->pitch,
                static_cast<const std::byte*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4)
            != 0)
            return false;
    }
    return true;
}

struct Case {
    const char* name;
    platform::PixelSize size;
    bool read_before; // its pixels were read before it was first scaled
    // Whether the picture still holds its decoded pixels after each scaling.
    bool decoded_after;
};

// clang-format off
const Case kCases[] = {
    { "a large picture decoded only to be scaled lets go of its pixels", { 400, 300 }, false, false },
    { "a large picture read before keeps its pixels",                    { 400, 300 }, true,  true },
    { "a small picture keeps its pixels",                                { 100, 100 }, false, true },
};
// clang-format on

TEST(ScaledBitmaps, KeepTheirPicturesPixelsOnlyWhenSmallOrReadBefore)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::byte> const file = png_file(c.size.width, c.size.height);
        platform::Bitmap const picture(file, "test.png");
        // A separate decoding of the same file, the reference that the picture under test is
        // checked against.
        auto const decoded = platform::decode_picture(file, "test.png");
        if (c.read_before)
            picture.pixel(0, 0);
        platform::ScaledBitmaps scaled;

        // Two sizes, so the second copy is scaled after the first may already have let go of the
        // pixels.
        for (platform::PixelSize const shown : { platform::PixelSize { c.size.width / 2, c.size.height / 3 },
                 platform::PixelSize { c.size.width / 3, c.size.height / 2 } }) {
            SDL_Surface* copy = scaled.at_size(picture, shown);
            EXPECT_EQ(picture.is_decoded(), c.decoded_after);
            // The copy must equal, byte for byte, a direct resampling of the reference decoding.
            platform::SurfacePtr const expected = platform::resample(decoded->surface(), shown);
            EXPECT_TRUE(same_pixels(copy, expected.get())) << "at " << shown.width << " x " << shown.height;
        }
        // The last pixel, read after scaling, must match even where the pixels were let go of.
        EXPECT_EQ(
            picture.pixel(c.size.width - 1, c.size.height - 1), decoded->pixel(c.size.width - 1, c.size.height - 1))
            << "decoded again when read";
    }
}

}
