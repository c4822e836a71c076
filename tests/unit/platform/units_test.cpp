// Twips to pixels and pixel rectangles: exact for the values a form uses, and held within the range
// of an int for any value at all, so that no position or size can overflow the drawing arithmetic.

#include "platform/base/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::kTwipsLimit;
using platform::PixelPoint;
using platform::PixelRect;
using platform::to_pixels;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// The pixel value of kTwipsLimit, the bound every converted coordinate and size is held to; the
// cases below expect 66666668.
int const kPixelLimit = to_pixels(kTwipsLimit);

struct TwipsCase {
    const char* name;
    platform::Twips twips;
    int pixels;
};

class ToPixelsTest : public testing::TestWithParam<TwipsCase> { };

TEST_P(ToPixelsTest, GivesTheNearestPixelWithinTheLimit)
{
    // The cases fit fifteen twips to a pixel, rounded to the nearest with halves away from zero:
    // 8290 / 15 = 552.67 gives 553 and 7.5 / 15 = 0.5 gives 1; anything past the limit, infinities
    // included, gives the limit with its sign, and NaN gives 0.
    EXPECT_EQ(to_pixels(GetParam().twips), GetParam().pixels);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, ToPixelsTest,
    testing::Values(TwipsCase { "Zero", 0.0F, 0 },
        TwipsCase { "WholePixels", 8280.0F, 552 },
        TwipsCase { "NearestPixel", 8290.0F, 553 },
        TwipsCase { "HalfPixelRoundsAway", 7.5F, 1 },
        TwipsCase { "Negative", -150.0F, -10 },
        TwipsCase { "AtTheLimit", kTwipsLimit, 66666668 },
        TwipsCase { "FarBeyondTheLimit", 670962001193.8752F, 66666668 },
        TwipsCase { "FarBelowTheLimit", -32000000000.0F, -66666668 },
        TwipsCase { "Infinity", kInfinity, 66666668 },
        TwipsCase { "NegativeInfinity", -kInfinity, -66666668 },
        TwipsCase { "NotANumber", std::numeric_limits<float>::quiet_NaN(), 0 }),
    [](const testing::TestParamInfo<TwipsCase>& info) { return info.param.name; });
// clang-format on

TEST(PixelBoxTest, ABoxBeyondTheLimitLiesAtTheLimit)
{
    // Top far past the limit, and a height that reaches further still: a box at the limit, empty.
    PixelRect const far = to_pixels(0.0F, 670962001193.8752F, 1500.0F, 32000000000.0F);
    // The width of 1500 twips is 100 pixels; top and bottom both clamp to kPixelLimit, so the
    // height comes out 0.
    EXPECT_EQ(far, (PixelRect { 0, kPixelLimit, 100, 0 }));
    // A box from below the lower limit to above the upper one spans the whole range.
    PixelRect const across = to_pixels(-kInfinity, 0.0F, kInfinity, 150.0F);
    EXPECT_EQ(across.x, -kPixelLimit);
    EXPECT_EQ(across.right(), 0) << "-inf plus inf is no number, which counts as 0";
    PixelRect const tall = to_pixels(-1e12F, -1e12F, 3e12F, 3e12F);
    // Each edge clamps on its own: -1e12 to -kPixelLimit and -1e12 + 3e12 to +kPixelLimit, so the
    // size is twice the limit, which still fits an int.
    EXPECT_EQ(tall, (PixelRect { -kPixelLimit, -kPixelLimit, 2 * kPixelLimit, 2 * kPixelLimit }));
}

struct RectCase {
    const char* name;
    PixelRect a;
    PixelRect b;
    PixelRect intersection;
    PixelRect union_;
};

class PixelRectTest : public testing::TestWithParam<RectCase> { };

// Intersection is checked both ways round, and intersects must agree with whether it is empty. In
// the cases a right or bottom edge past the largest int lies at kIntMax, so { kIntMax - 5, 0, 100,
// 10 } meets { 0, 0, kIntMax, 10 } in a width of 5, and { kIntMin, kIntMin, kIntMax, kIntMax }
// ends at -1 and meets { -10, -10, 20, 20 } in a width of 9; a union wider than an int is expected
// to be the first rectangle unchanged.
TEST_P(PixelRectTest, IntersectsAndUnitesWithoutOverflow)
{
    auto const& c = GetParam();
    EXPECT_EQ(c.a.intersected(c.b), c.intersection);
    EXPECT_EQ(c.b.intersected(c.a), c.intersection);
    EXPECT_EQ(c.a.united(c.b), c.union_);
    EXPECT_EQ(c.a.intersects(c.b), !c.intersection.is_empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rects, PixelRectTest,
    testing::Values(
        RectCase { "Overlapping", { 0, 0, 10, 10 }, { 5, 5, 10, 10 }, { 5, 5, 5, 5 }, { 0, 0, 15, 15 } },
        RectCase { "Apart", { 0, 0, 10, 10 }, { 20, 0, 5, 5 }, {}, { 0, 0, 25, 10 } },
        RectCase { "EmptyUnitesToTheOther", {}, { 3, 4, 5, 6 }, {}, { 3, 4, 5, 6 } },
        RectCase { "ReachingPastTheLargestInt", { kIntMax - 5, 0, 100, 10 }, { 0, 0, kIntMax, 10 },
            { kIntMax - 5, 0, 5, 10 }, { 0, 0, kIntMax, 10 } },
        RectCase { "BothReachingPastTheLargestInt", { kIntMax - 5, kIntMax - 5, kIntMax, kIntMax },
            { kIntMax - 10, kIntMax - 10, 20, 20 }, { kIntMax - 5, kIntMax - 5, 5, 5 },
            { kIntMax - 10, kIntMax - 10, 10, 10 } },
        RectCase { "FromTheSmallestInt", { kIntMin, kIntMin, kIntMax, kIntMax }, { -10, -10, 20, 20 },
            { -10, -10, 9, 9 }, { kIntMin, kIntMin, kIntMax, kIntMax } },
        RectCase { "WiderThanAnInt", { kIntMin, 0, kIntMax, 1 }, { 1000, 0, kIntMax, 1 }, {},
            { kIntMin, 0, kIntMax, 1 } }),
    [](const testing::TestParamInfo<RectCase>& info) { return info.param.name; });
// clang-format on

TEST(PixelRectContainsTest, HoldsAtTheEndsOfTheIntRange)
{
    // Its right and bottom edges would pass the largest int, yet the point at kIntMax, kIntMax is
    // still inside, and only an x below kIntMax - 1 falls out.
    PixelRect const edge { kIntMax - 1, kIntMax - 1, kIntMax, kIntMax };
    EXPECT_TRUE(edge.contains({ kIntMax - 1, kIntMax - 1 }));
    EXPECT_TRUE(edge.contains({ kIntMax, kIntMax }));
    EXPECT_FALSE(edge.contains({ kIntMax - 2, kIntMax }));
    // Width 2 from kIntMin covers kIntMin and kIntMin + 1 only.
    PixelRect const low { kIntMin, kIntMin, 2, 2 };
    EXPECT_TRUE(low.contains({ kIntMin + 1, kIntMin }));
    EXPECT_FALSE(low.contains({ kIntMin + 2, kIntMin }));
}

}
