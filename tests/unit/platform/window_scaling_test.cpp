// The window around the form: how big it opens, where the form stands in it when the window is
// larger or smaller than the form's design, and how the pointer finds the form's pixels again.
#include "platform/base/surface.h"
#include "platform/window/frame_layout.h"
#include "platform/window/frame_scaler.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using platform::FrameLayout;
using platform::PixelPoint;
using platform::PixelRect;
using platform::PixelSize;

// The form's design size in pixels, which every layout and window size below scales.
constexpr PixelSize kForm { 1020, 679 };

struct FitCase {
    const char* name;
    PixelSize window;
    PixelRect placed;
};

class FrameFitTest : public testing::TestWithParam<FitCase> { };

TEST_P(FrameFitTest, KeepsTheFormsProportionsCentredInTheWindow)
{
    // The form is scaled by the smaller of the two ratios and centred: in 1920x1080 the ratio 1080
    // / 679 gives a width of 1622 and bars of (1920 - 1622) / 2 = 149; in 1020x1000 the width
    // decides, leaving (1000 - 679) / 2 = 160 above.
    EXPECT_EQ(FrameLayout::fit(kForm, GetParam().window).placed, GetParam().placed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, FrameFitTest,
    testing::Values(
        FitCase { "DesignSize",          { 1020, 679 },  { 0, 0, 1020, 679 } },
        FitCase { "Twice",               { 2040, 1358 }, { 0, 0, 2040, 1358 } },
        FitCase { "FullHdWithSideBars",  { 1920, 1080 }, { 149, 0, 1622, 1080 } },
        FitCase { "TallWithBarsAbove",   { 1020, 1000 }, { 0, 160, 1020, 679 } },
        FitCase { "SmallScreen",         { 796, 530 },   { 0, 0, 796, 530 } }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(FrameLayout, PointsMapBackToTheFormsPixelsAndNotOverTheBars)
{
    FrameLayout const twice = FrameLayout::fit(kForm, { 2040, 1358 });
    EXPECT_TRUE(twice.is_one_to_one() == false);
    // At scale two each form pixel covers two window pixels each way, so 1958 and 1959 both fall
    // on 979, and the last window pixel falls on the last form pixel.
    EXPECT_EQ(twice.to_frame({ 1958, 626 }), (PixelPoint { 979, 313 }));
    EXPECT_EQ(twice.to_frame({ 1959, 627 }), (PixelPoint { 979, 313 }));
    EXPECT_EQ(twice.to_frame({ 2039, 1357 }), (PixelPoint { 1019, 678 }));

    FrameLayout const barred = FrameLayout::fit(kForm, { 1920, 1080 });
    // x 148 lies in the left bar and gives no form point; 149 is the placed area's first column,
    // 1770 = 149 + 1622 - 1 its last, and 1771 is in the right bar.
    EXPECT_EQ(barred.to_frame({ 148, 500 }), std::nullopt);
    EXPECT_EQ(barred.to_frame({ 149, 0 }), (PixelPoint { 0, 0 }));
    EXPECT_EQ(barred.to_frame({ 1770, 1079 }), (PixelPoint { 1019, 678 }));
    EXPECT_EQ(barred.to_frame({ 1771, 1079 }), std::nullopt);

    // At the design size the layout is one to one and each point maps to itself.
    EXPECT_TRUE(FrameLayout::fit(kForm, kForm).is_one_to_one());
    EXPECT_EQ(FrameLayout::fit(kForm, kForm).to_frame({ 5, 7 }), (PixelPoint { 5, 7 }));
}

TEST(FrameLayout, AChangedAreaRedrawsEveryWindowPixelThatShowsIt)
{
    FrameLayout const twice = FrameLayout::fit(kForm, { 2040, 1358 });
    // The area from x 100 to 109 covers window x 200 to 219 at scale two; the bounds below ask at
    // least one more pixel on each side for blending, and at most four more pixels in width.
    PixelRect const shown = twice.to_window({ 100, 50, 10, 4 });
    // Twice the area, and the neighbouring window pixels that blend in its edge pixels.
    EXPECT_LE(shown.x, 199);
    EXPECT_LE(shown.y, 99);
    EXPECT_GE(shown.x + shown.width, 221);
    EXPECT_GE(shown.y + shown.height, 109);
    EXPECT_LE(shown.width, 24);
    // The whole form maps to exactly the whole window, with no margin past its edges.
    EXPECT_EQ(twice.to_window({ 0, 0, 1020, 679 }), (PixelRect { 0, 0, 2040, 1358 }));
}

struct ScaleCase {
    const char* name;
    const char* gdk_scale;
    double xft_dpi;
    double expected;
};

class DesktopScaleTest : public testing::TestWithParam<ScaleCase> { };

TEST_P(DesktopScaleTest, ReadsTheDesktopsScaleFactor)
{
    auto const& c = GetParam();
    // A null text or a dpi of 0 or less becomes nullopt, the setting left absent.
    auto const gdk = c.gdk_scale ? std::optional<std::string_view>(c.gdk_scale) : std::nullopt;
    auto const dpi = c.xft_dpi > 0 ? std::optional<double>(c.xft_dpi) : std::nullopt;
    // A gdk setting that reads as a number wins over Xft.dpi, and one that does not, such as
    // "1.5x", is passed over; the Xft.dpi cases fit dpi / 96 rounded to the nearest quarter and
    // raised to at least 1, so 130 gives 1.354 and then 1.25, and 72 gives 1.
    EXPECT_EQ(platform::desktop_scale(gdk, dpi), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Settings, DesktopScaleTest,
    testing::Values(
        ScaleCase { "Nothing",                 nullptr, 0,     1.0 },
        ScaleCase { "GdkScale",                "2",     0,     2.0 },
        ScaleCase { "GdkScaleBeforeXftDpi",    "1",     192,   1.0 },
        ScaleCase { "MalformedGdkScale",       "1.5x",  144,   1.5 },
        ScaleCase { "XftDpiDouble",            nullptr, 192,   2.0 },
        ScaleCase { "XftDpiToAQuarter",        nullptr, 120,   1.25 },
        ScaleCase { "XftDpiRoundsToNearest",   nullptr, 130,   1.25 },
        ScaleCase { "NeverBelowOne",           nullptr, 72,    1.0 }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct SizeCase {
    const char* name;
    double scale;
    PixelSize usable;
    PixelSize expected;
};

class WindowSizeTest : public testing::TestWithParam<SizeCase> { };

TEST_P(WindowSizeTest, ScalesTheFormAndFitsTheScreen)
{
    auto const& c = GetParam();
    // The cases fit the usable size less the last argument, { 4, 40 }, with the form's proportions
    // kept: at scale 4 on 1920x1080 the height 1040 decides and the width is 1040 * 1020 / 679 =
    // 1562; on 800x600 the width 796 decides and the height is 530; a usable size of 0x0 sets no
    // limit.
    EXPECT_EQ(platform::window_size(kForm, c.scale, c.usable, { 4, 40 }), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, WindowSizeTest,
    testing::Values(
        SizeCase { "DesignSizeOnAWideScreen",  1.0,  { 1920, 1080 }, { 1020, 679 } },
        SizeCase { "DesignSizeJustFits",       1.0,  { 1024, 768 },  { 1020, 679 } },
        SizeCase { "Quarters",                 1.25, { 2560, 1440 }, { 1275, 849 } },
        SizeCase { "Twice",                    2.0,  { 2560, 1600 }, { 2040, 1358 } },
        SizeCase { "TooLargeForTheScreen",     4.0,  { 1920, 1080 }, { 1562, 1040 } },
        SizeCase { "NetbookScreen",            1.0,  { 1024, 600 },  { 841, 560 } },
        SizeCase { "SmallScreen",              1.0,  { 800, 600 },   { 796, 530 } },
        SizeCase { "UnknownScreen",            2.0,  { 0, 0 },       { 2040, 1358 } }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(WindowSize, AScaleTooLargeForTheScreenIsReducedWithOneLineSayingToWhatAndWhy)
{
    PixelSize const usable { 1920, 1080 };
    PixelSize const window = platform::window_size(kForm, 4.0, usable, { 4, 40 });
    // Scale 4 asks for 4080x2716; the reduced window's 1562 / 1020 gives the scale 1.53 that the
    // notice names.
    EXPECT_EQ(platform::reduced_scale_notice(kForm, 4.0, window, usable),
        "--scale 4 asks for a window of 4080x2716, larger than the screen can show (1920x1080 with the "
        "window's borders); it is 1562x1040 instead, scale 1.53");
    // A scale whose window fits the screen gets no notice at all.
    for (double scale : { 1.0, 1.25, 1.5 }) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(platform::reduced_scale_notice(
                      kForm, scale, platform::window_size(kForm, scale, usable, { 4, 40 }), usable),
            std::nullopt);
    }
}

// A frame of the given colours, as the form draws it.
platform::SurfacePtr make_frame(PixelSize size, std::uint32_t (*colour_at)(int x, int y))
{
    // Rows are reached through pitch, the surface's byte length per row, not width * 4, since SDL
    // may pad each row.
    platform::SurfacePtr frame(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_XRGB8888));
    for (int y = 0; y < size.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(frame->pixels) + y * frame->pitch);
        for (int x = 0; x < size.width; ++x)
            row[x] = colour_at(x, y);
    }
    return frame;
}

std::uint32_t pixel_of(const SDL_Surface& surface, int x, int y)
{
    // The top byte of XRGB8888 is unused, so it is masked off before colours are compared.
    return reinterpret_cast<const std::uint32_t*>(
               static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch)[x]
        & 0xFFFFFF;
}

TEST(FrameScaler, AFormPixelLandsAtTwiceItsPlaceAtScaleTwo)
{
    PixelSize const frame_size { 40, 30 };
    // One red pixel at (10, 7) on white.
    auto const frame
        = make_frame(frame_size, [](int x, int y) -> std::uint32_t { return x == 10 && y == 7 ? 0xFF0000 : 0xFFFFFF; });
    platform::SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, 80, 60, 32, SDL_PIXELFORMAT_XRGB8888));
    platform::FrameScaler const scaler(FrameLayout::fit(frame_size, { 80, 60 }));
    scaler.draw(*frame, *window, { 0, 0, 80, 60 });

    // Each window pixel lies a quarter of a frame pixel from its nearest frame pixel's centre.
    auto const red_share = [&](int x, int y) { return 255 - static_cast<int>(pixel_of(*window, x, y) & 0xFF); };
    // Red has no blue and white has full blue, so red_share reads from the blue channel how much
    // of the red pixel went into a window pixel. Frame pixel (10, 7) lands on window 20 to 21 by
    // 14 to 15, all mostly red; x 24 and y 18 lie two frame pixels away, where no red reaches.
    EXPECT_GT(red_share(20, 14), 128);
    EXPECT_GT(red_share(21, 15), 128);
    EXPECT_EQ(red_share(24, 14), 0);
    EXPECT_EQ(red_share(20, 18), 0);
    // The far corner stays pure white.
    EXPECT_EQ(pixel_of(*window, 0, 0), 0xFFFFFFu);
}

TEST(FrameScaler, APartRedrawnMatchesTheWholeDrawnAtOnce)
{
    PixelSize const frame_size { 50, 40 };
    auto const frame = make_frame(frame_size,
        [](int x, int y) -> std::uint32_t { return static_cast<std::uint32_t>((x * 37 + y * 11) % 256) * 0x010203U; });
    // One window enlarges the frame by 2.5, one shrinks it, and one at 90x100 leaves bars above
    // and below.
    for (PixelSize window_size : { PixelSize { 125, 100 }, PixelSize { 39, 31 }, PixelSize { 90, 100 } }) {
        SCOPED_TRACE(std::to_string(window_size.width) + "x" + std::to_string(window_size.height));
        platform::FrameScaler const scaler(FrameLayout::fit(frame_size, window_size));
        platform::SurfacePtr whole(
            SDL_CreateRGBSurfaceWithFormat(0, window_size.width, window_size.height, 32, SDL_PIXELFORMAT_XRGB8888));
        platform::SurfacePtr parts(
            SDL_CreateRGBSurfaceWithFormat(0, window_size.width, window_size.height, 32, SDL_PIXELFORMAT_XRGB8888));
        scaler.draw(*frame, *whole, { 0, 0, window_size.width, window_size.height });
        // The four parts overlap and together cover the whole 50x40 frame, each redrawn over the
        // window area that to_window gives it.
        for (PixelRect const& part : { PixelRect { 0, 0, 20, 17 }, PixelRect { 13, 9, 30, 25 },
                 PixelRect { 20, 0, 30, 40 }, PixelRect { 0, 17, 50, 23 } })
            scaler.draw(*frame, *parts, scaler.layout().to_window(part));
        // Every pixel must match exactly, so to_window has to cover each window pixel whose
        // filtered value depends on a part's pixels.
        for (int y = 0; y < window_size.height; ++y) {
            for (int x = 0; x < window_size.width; ++x)
                ASSERT_EQ(pixel_of(*parts, x, y), pixel_of(*whole, x, y)) << "at " << x << "," << y;
        }
    }
}

}
