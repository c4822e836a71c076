/*
 * Builds the shared test form, its in-memory pictures and a pixel check used by the platform
 * tests. make_bitmap fills a 32-bit ARGB SDL surface pixel by pixel from a callback and hands it
 * to a Bitmap. TestForm's constructor designs every control, adds each one to the form, then sets
 * a stacking order and two finger zones. FormTest loads that form before each test. pixel_is
 * compares one pixel of an offscreen drawing and saves the whole drawing as a PNG when it differs.
 */
#include "tests/unit/platform/test_form.h"

#include <SDL.h>
#include <cstdio>
#include <stdexcept>

namespace test {

using namespace platform;

// colour_at is called once per pixel, row by row. A surface SDL cannot create raises runtime_error
// carrying SDL's own message.
std::shared_ptr<const Bitmap> make_bitmap(
    int width, int height, const std::function<std::uint32_t(int x, int y)>& colour_at)
{
    // With ARGB8888 each pixel is one uint32 laid out as 0xAARRGGBB, which is the value colour_at
    // returns, so it can be stored without conversion.
    platform::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        throw std::runtime_error(std::string("cannot make a test picture: ") + SDL_GetError());
    // Makes the surface's alpha count when it is blitted, so the kClear rows of Image2 can show
    // what lies under them.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    for (int y = 0; y < height; ++y) {
        // Rows are found through pitch, a byte count that may include padding, rather than width *
        // 4. The byte pointer is offset first and cast afterwards.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = colour_at(x, y);
    }
    // The surface is moved in, so the Bitmap becomes its only owner.
    return std::make_shared<const Bitmap>(std::move(surface));
}

std::shared_ptr<const Bitmap> make_solid_bitmap(int width, int height, std::uint32_t argb)
{
    // The colour ignores x and y. For example, (4, 2, kOpaqueGreen) gives eight green pixels.
    return make_bitmap(width, height, [argb](int, int) { return argb; });
}

namespace {

// Each field is converted to twips separately, so the box keeps the pixel rectangle's layout in
// design units.
VisualControl::Box box_of(const PixelRect& rect)
{
    return { twips(rect.x), twips(rect.y), twips(rect.width), twips(rect.height) };
}

// Every button is the same 40 by 16 pixel graphical button at x 250; only its top, TabIndex and
// visibility vary.
CommandButton::Design button(int top_pixels, int tab_index, bool visible = true)
{
    return { .box = box_of({ 250, top_pixels, 40, 16 }),
        .visible = visible,
        .caption = "B",
        .back_color = 0x00008080,
        .style = ButtonStyle::Graphical,
        .tab_index = tab_index };
}

}

// Members are built in their header order, so aim already exists when the body runs. In the aiming
// loop, index 0 gives top 60 and TabIndex 2, and index 2 gives top 20 and TabIndex 0, so aim[2] is
// the highest button and has the lowest TabIndex.
TestForm::TestForm(Clock& clock, TextMeasurer& measurer)
    : Form({ .name = "frmtest",
               .caption = "Test",
               .client_size = { 300, 200 },
               .back_color = kFormBackColour,
               .picture = {} },
        clock, measurer)
    , procedure({ "Command2", {} }, button(0, 3, false))
    , back({ "Command3", {} }, button(130, 4))
    , holder({ "Label1", {} }, { .box = box_of({ 0, 140, 30, 10 }), .visible = false, .caption = "0", .font = {} })
    , transparent_text({ "Label2", {} },
          { .box = box_of(kTransparentLabel),
              .caption = "Hello",
              .fore_color = 0x00000000,
              .back_style = BackStyle::Transparent,
              .font = { "Arial", 12.0F, true },
              .tab_index = 5 })
    , opaque_text({ "Label3", {} },
          { .box = box_of(kOpaqueLabel),
              .caption = "Hi",
              .fore_color = 0x00FF0000,
              .back_color = 0x0000FF00,
              .alignment = Alignment::Center,
              .font = {} })
    , arabic_text({ "Label4", {} },
          { .box = box_of(kArabicLabel),
              .caption = "خروج",
              .fore_color = 0x00000000,
              .back_style = BackStyle::Transparent,
              .alignment = Alignment::Right,
              .font = { "Arial", 18.0F, true } })
    , lower({ "Image1", {} },
          { .box = box_of(kLowerImage), .picture = { make_solid_bitmap(20, 20, kOpaqueRed), "Image1" } })
    , upper({ "Image2", {} },
          { .box = box_of(kUpperImage),
              .picture = { make_bitmap(20, 20, [](int, int y) { return y < 5 ? kOpaqueBlue : kClear; }), "Image2" } })
    , stretched({ "Image3", {} },
          { .box = box_of(kStretchedImage),
              .stretch = true,
              .picture = { make_solid_bitmap(4, 2, kOpaqueGreen), "Image3" } })
    , natural({ "Image4", {} },
          { .box = box_of(kNaturalImage), .picture = { make_solid_bitmap(8, 6, kOpaqueYellow), "Image4" } })
    , patch({ "Shape1", {} },
          { .box = box_of({ 10, 120, 40, 20 }),
              .back_color = 0x00004000,
              .fill_color = 0x0000C000,
              .border_color = 0x00FFFFFF,
              .border_width = 3 })
    , rule({ "Line1", {} },
          { .x1 = twips(60), .y1 = twips(120), .x2 = twips(60), .y2 = twips(145), .border_color = 0x000000FF })
    , timer1({ "Timer1", {} }, {})
    , timer2({ "Timer2", {} }, {})
    , timer3({ "Timer3", {} }, {})
{
    // The aiming buttons, top first; the lowest TabIndex sits at the bottom.
    for (int index = 0; index < 3; ++index)
        add(aim.add(button(20 + (2 - index) * 20, 2 - index)));
    add(procedure);
    add(back);
    // Timers are added 1, 2, 3. TiesRunInCreationOrder expects tied timers to fire in this order
    // even when their intervals are set in reverse.
    add(timer1);
    add(timer2);
    add(timer3);
    for (Label* label : { &holder, &transparent_text, &opaque_text, &arabic_text })
        add(*label);
    // Created before the lower image, stacked above it.
    add(upper);
    add(lower);
    add(stretched);
    add(natural);
    add(patch);
    add(rule);
    // Stacking is set apart from the add order. It names ten controls and leaves out the buttons
    // and timers.
    set_stacking_order({ &upper, &lower, &stretched, &natural, &holder, &transparent_text, &opaque_text, &arabic_text,
        &rule, &patch });
    // The strip spans y 20 to 76, from the top of aim[2] at 20 to the bottom of aim[0] at 60 + 16.
    // It starts at x 200, left of the buttons at 250, and runs to the form's right edge at 300.
    add_finger_zone(kAimStrip, { &aim[0], &aim[1], &aim[2] });
    // Back's bounds are 250, 130, 40, 16 from button(130, 4). They are grown with side kFingerSide
    // and kept inside the 300 by 200 client area.
    add_finger_zone(platform::grown_to(back.pixel_bounds(), kFingerSide, { 0, 0, 300, 200 }), { &back });
}

// In the header, typesetter and clock are declared before form, so both exist when the form is
// built from them. Loading here means every test starts with a loaded form.
FormTest::FormTest()
{
    form.load();
}

testing::AssertionResult pixel_is(const OffscreenCanvas& canvas, PixelPoint point, std::uint32_t rgb)
{
    // The match must be exact, with no tolerance.
    std::uint32_t const actual = canvas.pixel(point.x, point.y);
    if (actual == rgb)
        return testing::AssertionSuccess();
    auto const* test = testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised test names contain '/', which would turn the PNG's name into a path through
    // subdirectories.
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    std::string const path = std::string(TEST_OUTPUT_DIR) + "/" + name + ".png";
    // The whole drawing is saved, not only the failing pixel.
    canvas.save_png(path);
    char expected_text[64];
    // For example, rgb 0x808080 and actual 0xFF0000 give "808080, found FF0000".
    std::snprintf(expected_text, sizeof expected_text, "%06X, found %06X", rgb, actual);
    return testing::AssertionFailure() << "pixel (" << point.x << ", " << point.y << ") should be " << expected_text
                                       << "; the drawing is in " << path;
}

}
