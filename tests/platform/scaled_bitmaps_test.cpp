// Scaling pictures: a part of a resampling has the very pixels of the same part of the whole, so
// that a picture too large to scale whole can be drawn from the part that shows.

#include "platform/scaled_bitmaps.h"
#include "tests/platform/test_form.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

}
