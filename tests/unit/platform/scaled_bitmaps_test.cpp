// Scaling pictures: a part of a resampling has the very pixels of the same part of the whole, so
// that a picture too large to scale whole can be drawn from the part that shows; and which pictures
// keep their own pixels once a scaled copy is made.

#include "platform/drawing/picture_file.h"
#include "platform/drawing/png_encoder.h"
#include "platform/drawing/scaled_bitmaps.h"
#include "tests/unit/platform/test_form.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using platform::PixelRect;
using platform::PixelSize;

// Every pixel different, and the alpha going from clear to opaque: any misplaced tap shows.
std::shared_ptr<const platform::Bitmap> varied_bitmap(int width, int height)
{
    return test::make_bitmap(width, height, [](int x, int y) {
        auto const alpha = static_cast<std::uint32_t>((x * 37 + y * 11) % 256);
        return (alpha << 24) | static_cast<std::uint32_t>((x * 53) % 256) << 16
            | static_cast<std::uint32_t>((y * 29) % 256) << 8 | static_cast<std::uint32_t>((x * y) % 256);
    });
}

std::uint32_t pixel_of(SDL_Surface* surface, int x, int y)
{
    return reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch)[x];
}

struct PartCase {
    const char* name;
    PixelSize source;
    PixelSize size;
    PixelRect window;
};

class ResamplePartTest : public testing::TestWithParam<PartCase> { };

TEST_P(ResamplePartTest, HasThePixelsOfTheSamePartOfTheWhole)
{
    auto const& c = GetParam();
    auto const bitmap = varied_bitmap(c.source.width, c.source.height);
    platform::SurfacePtr const whole = platform::resample(bitmap->surface(), c.size);
    platform::SurfacePtr const part = platform::resample(bitmap->surface(), c.size, c.window);
    ASSERT_EQ(part->w, c.window.width);
    ASSERT_EQ(part->h, c.window.height);
    for (int y = 0; y < c.window.height; ++y) {
        for (int x = 0; x < c.window.width; ++x) {
            ASSERT_EQ(pixel_of(part.get(), x, y), pixel_of(whole.get(), c.window.x + x, c.window.y + y))
                << "at " << x << "," << y << " of the part";
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Parts, ResamplePartTest,
    testing::Values(PartCase { "Enlarged", { 7, 5 }, { 61, 43 }, { 13, 9, 30, 20 } },
        PartCase { "Shrunk", { 60, 45 }, { 13, 7 }, { 2, 1, 9, 5 } },
        PartCase { "WiderAndShorter", { 9, 40 }, { 50, 11 }, { 0, 3, 50, 8 } },
        PartCase { "LastRowsAndColumns", { 8, 8 }, { 37, 29 }, { 30, 20, 7, 9 } },
        PartCase { "OnePixel", { 5, 5 }, { 23, 23 }, { 11, 17, 1, 1 } },
        PartCase { "TheWhole", { 6, 4 }, { 18, 12 }, { 0, 0, 18, 12 } }),
    [](const testing::TestParamInfo<PartCase>& info) { return info.param.name; });
// clang-format on

TEST(ResamplePartTest, APartOfAHugeSizeCostsOnlyThePart)
{
    // Whole, this would be 66 million pixels on each side; the part is 3 by 2.
    auto const bitmap = test::make_solid_bitmap(4, 2, test::kOpaqueGreen);
    PixelSize const huge { 66666668, 66666668 };
    platform::SurfacePtr const part = platform::resample(bitmap->surface(), huge, { 40000000, 50000000, 3, 2 });
    ASSERT_EQ(part->w, 3);
    EXPECT_EQ(pixel_of(part.get(), 2, 1), test::kOpaqueGreen);
}

// A PNG file of a picture of the given size, made in memory: a colour ramp over a transparent
// corner, so that scaling has something to average.
std::vector<std::byte> png_file(int width, int height)
{
    auto const picture = test::make_bitmap(width, height, [&](int x, int y) {
        std::uint32_t const alpha = x < width / 4 && y < height / 4 ? 0x00 : 0xFF;
        return alpha << 24 | static_cast<std::uint32_t>(x * 255 / width) << 16
            | static_cast<std::uint32_t>(y * 255 / height) << 8 | 0x40;
    });
    return platform::encode_png(picture->surface());
}

bool same_pixels(SDL_Surface* a, SDL_Surface* b)
{
    if (a->w != b->w || a->h != b->h)
        return false;
    for (int y = 0; y < a->h; ++y) {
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
        auto const decoded = platform::decode_picture(file, "test.png");
        if (c.read_before)
            picture.pixel(0, 0);
        platform::ScaledBitmaps scaled;

        for (platform::PixelSize const shown : { platform::PixelSize { c.size.width / 2, c.size.height / 3 },
                 platform::PixelSize { c.size.width / 3, c.size.height / 2 } }) {
            SDL_Surface* copy = scaled.at_size(picture, shown);
            EXPECT_EQ(picture.is_decoded(), c.decoded_after);
            platform::SurfacePtr const expected = platform::resample(decoded->surface(), shown);
            EXPECT_TRUE(same_pixels(copy, expected.get())) << "at " << shown.width << " x " << shown.height;
        }
        EXPECT_EQ(
            picture.pixel(c.size.width - 1, c.size.height - 1), decoded->pixel(c.size.width - 1, c.size.height - 1))
            << "decoded again when read";
    }
}

}
