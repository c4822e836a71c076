#pragma once

// A small form for the runtime's tests: a column of three aiming buttons in a control array, a
// hidden procedure button, a back button, labels, images, a shape, a line and three timers.
// Every test that needs a form builds this one on a virtual clock.

#include "platform/base/clock.h"
#include "platform/base/virtual_clock.h"
#include "platform/controls/control_array.h"
#include "platform/drawing/bitmap.h"
#include "platform/form.h"
#include "platform/text/text_measurer.h"
#include "platform/text/typesetter.h"
#include "platform/window/offscreen_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

using platform::Twips;

constexpr Twips twips(int pixels)
{
    return static_cast<Twips>(pixels * platform::kTwipsPerPixel);
}

constexpr std::uint32_t kOpaqueRed = 0xFFFF0000;
constexpr std::uint32_t kOpaqueBlue = 0xFF0000FF;
constexpr std::uint32_t kOpaqueGreen = 0xFF00FF00;
constexpr std::uint32_t kOpaqueYellow = 0xFFFFFF00;
constexpr std::uint32_t kClear = 0x00000000;

// The form's background, as a design colour and as drawn.
constexpr platform::Colour kFormBackColour = 0x00808080;
constexpr std::uint32_t kFormBackRgb = 0x808080;

// A picture made in memory: each pixel 0xAARRGGBB as `colour_at` says.
std::shared_ptr<const platform::Bitmap> make_bitmap(
    int width, int height, const std::function<std::uint32_t(int x, int y)>& colour_at);
std::shared_ptr<const platform::Bitmap> make_solid_bitmap(int width, int height, std::uint32_t argb);

class TestForm final : public platform::Form {
public:
    TestForm(platform::Clock& clock, platform::TextMeasurer& measurer);

    // Pixel places of the drawn controls.
    static constexpr platform::PixelRect kLowerImage { 10, 10, 20, 20 };
    static constexpr platform::PixelRect kUpperImage { 20, 20, 20, 20 }; // opaque in its top 5 rows
    static constexpr platform::PixelRect kStretchedImage { 60, 10, 40, 20 };
    static constexpr platform::PixelRect kNaturalImage { 110, 10, 8, 6 };
    static constexpr platform::PixelRect kTransparentLabel { 10, 60, 80, 24 };
    static constexpr platform::PixelRect kOpaqueLabel { 10, 90, 80, 24 };
    static constexpr platform::PixelRect kArabicLabel { 100, 60, 90, 40 };
    // Finger zones: a strip beside the aiming column, and the back button's larger square.
    static constexpr platform::PixelRect kAimStrip { 200, 20, 100, 56 };
    static constexpr int kFingerSide = 30;

    // clang-format off
    platform::ControlArray<platform::CommandButton> aim { "Command1" }; // TabIndex 2, 1, 0
    platform::CommandButton procedure; // Command2: hidden, TabIndex 3
    platform::CommandButton back;      // Command3: TabIndex 4

    platform::Label holder;            // Label1: hidden, caption "0"
    platform::Label transparent_text;  // Label2
    platform::Label opaque_text;       // Label3
    platform::Label arabic_text;       // Label4: "خروج", right-aligned, transparent

    platform::Image lower;             // Image1: red
    platform::Image upper;             // Image2: blue top rows, the rest transparent
    platform::Image stretched;         // Image3: a 4 by 2 green picture stretched to its box
    platform::Image natural;           // Image4: an 8 by 6 yellow picture at its own size

    platform::Shape patch;             // Shape1
    // clang-format on
    platform::Line rule; // Line1

    platform::Timer timer1;
    platform::Timer timer2;
    platform::Timer timer3;
};

// A test with the form built and loaded, and a log that event handlers write to.
class FormTest : public testing::Test {
protected:
    FormTest();

    void advance_to_ms(int ms) { form.advance(clock, platform::Milliseconds(ms)); }
    std::function<void()> logs(std::string entry)
    {
        return [this, entry] { log.push_back(entry); };
    }

    platform::Typesetter typesetter;
    platform::VirtualClock clock;
    TestForm form { clock, typesetter };
    std::vector<std::string> log;
};

// A pixel of the drawing is the colour expected; when it is not, the drawing is written to the
// test output directory as a PNG named after the test.
testing::AssertionResult pixel_is(
    const platform::OffscreenCanvas& canvas, platform::PixelPoint point, std::uint32_t rgb);

}
