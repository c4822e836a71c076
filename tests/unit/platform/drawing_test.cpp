// Drawing: stacking order, transparency, stretching, labels, Arabic text and damage tracking,
// checked on pixels of an offscreen drawing.

#include "tests/unit/platform/test_form.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::PixelPoint;
using platform::PixelRect;
using test::FormTest;
using test::pixel_is;
using test::TestForm;

// The fixture paints the test form on an offscreen canvas and reads back its pixels.
class DrawingTest : public FormTest {
protected:
    // Every call repaints the whole canvas, so any change made to the form beforehand shows; it
    // returns the canvas so a pixel check can follow in one expression.
    platform::OffscreenCanvas& drawn()
    {
        canvas.paint();
        return canvas;
    }

    // The smallest rectangle around the pixels of the area that differ from `background`.
    PixelRect ink_within(const PixelRect& area, std::uint32_t background) const
    {
        // The box grows by uniting a 1×1 box for each pixel that differs from the background.
        // Pixels differing only at (3,4) and (5,4) give a box at 3,4, 3 wide and 1 high.
        PixelRect ink;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                if (canvas.pixel(x, y) != background)
                    ink = ink.united({ x, y, 1, 1 });
            }
        }
        return ink;
    }

    // The canvas is built from the base fixture's form and typesetter, which are constructed
    // before this member.
    platform::OffscreenCanvas canvas { form, typesetter };
};

// Colours are written as 0xRRGGBB, the form in which pixel_is and the canvas compare them.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kYellow = 0xFFFF00;

// A pixel of the first drawing and the colour it must have.
struct Probe {
    const char* name;
    PixelPoint point;
    std::uint32_t rgb;
};

// Each Probe becomes one test, named by its name field.
class DrawingProbeTest : public DrawingTest, public testing::WithParamInterface<Probe> { };

TEST_P(DrawingProbeTest, ShowsTheExpectedColour)
{
    // Each probe paints the whole first drawing anew, then checks its one pixel.
    EXPECT_TRUE(pixel_is(drawn(), GetParam().point, GetParam().rgb));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FirstDrawing, DrawingProbeTest,
    testing::Values(Probe { "BackgroundOutsideEveryControl", { 1, 1 }, test::kFormBackRgb },
        Probe { "LowerImageAlone", { 12, 12 }, kRed },
        Probe { "UpperImageWinsWhereBothAreOpaque", { 25, 22 }, kBlue },
        Probe { "TransparentPartShowsTheImageBelow", { 25, 27 }, kRed },
        Probe { "TransparentPartShowsTheFormBelow", { 35, 35 }, test::kFormBackRgb },
        Probe { "StretchedPictureFillsItsBoxTopLeft", { 60, 10 }, kGreen },
        Probe { "StretchedPictureFillsItsBoxBottomRight", { 99, 29 }, kGreen },
        Probe { "NothingBeyondTheStretchedBox", { 100, 30 }, test::kFormBackRgb },
        Probe { "UnstretchedPictureAtItsOwnSize", { 117, 15 }, kYellow },
        Probe { "NothingBeyondTheUnstretchedPicture", { 118, 16 }, test::kFormBackRgb },
        Probe { "TransparentLabelLeavesTheBackgroundAroundItsText", { 88, 82 }, test::kFormBackRgb },
        Probe { "OpaqueLabelFillsItsBackColor", { 11, 91 }, kGreen },
        Probe { "HiddenLabelIsNotDrawn", { 5, 145 }, test::kFormBackRgb }),
    [](const testing::TestParamInfo<Probe>& info) { return info.param.name; });
// clang-format on

// The keyboard's focus shows as a dotted frame inside the face of the focused button alone, in
// its caption's ink, and moves with the focus.
TEST_F(DrawingTest, TheFocusMarkShowsOnTheFocusedButtonAlone)
{
    constexpr std::uint32_t kFaceRgb = 0x808000; // the buttons' olive back colour
    constexpr std::uint32_t kInkRgb = 0xFFFFFF; // white reads best on it
    // The frame's top-left dot, and the gap after it.
    auto const dot = [](const platform::CommandButton& button) {
        // The first dot sits 4 pixels in from the button's top-left corner. The pixel just right
        // of it must show the face, so the frame is dotted, not solid.
        PixelRect const bounds = button.pixel_bounds();
        return PixelPoint { bounds.x + 4, bounds.y + 4 };
    };
    auto const gap = [&](const platform::CommandButton& button) {
        return PixelPoint { dot(button).x + 1, dot(button).y };
    };

    // The fixture's load gave the focus to aim[2], the button with the lowest TabIndex.
    ASSERT_EQ(form.focused_button(), &form.aim[2]);
    drawn();
    EXPECT_TRUE(pixel_is(canvas, dot(form.aim[2]), kInkRgb));
    EXPECT_TRUE(pixel_is(canvas, gap(form.aim[2]), kFaceRgb));
    EXPECT_TRUE(pixel_is(canvas, dot(form.aim[1]), kFaceRgb));

    form.focus_next();
    ASSERT_EQ(form.focused_button(), &form.aim[1]);
    // Only the damaged areas are repainted. If the focus change did not damage the old button's
    // face, its mark would remain and the check on aim[2] would fail.
    for (PixelRect const& area : form.take_damage())
        canvas.paint(area);
    EXPECT_TRUE(pixel_is(canvas, dot(form.aim[1]), kInkRgb));
    EXPECT_TRUE(pixel_is(canvas, dot(form.aim[2]), kFaceRgb));
}

TEST_F(DrawingTest, TransparentLabelDrawsItsTextInItsForeColor)
{
    drawn();
    // The ink is looked for inside the label's box only, against the form's background.
    PixelRect const ink = ink_within(TestForm::kTransparentLabel, test::kFormBackRgb);
    ASSERT_FALSE(ink.is_empty());
    bool has_black = false;
    // Both loops stop at the first pixel that is exactly black; the other ink pixels may be any
    // shade.
    for (int y = ink.y; y < ink.y + ink.height && !has_black; ++y) {
        for (int x = ink.x; x < ink.x + ink.width && !has_black; ++x)
            has_black = canvas.pixel(x, y) == 0x000000;
    }
    EXPECT_TRUE(has_black) << "no pixel of the text is fully in the label's ForeColor";
}

TEST_F(DrawingTest, StretchedImageFollowsANewHeight)
{
    // The box starts at row 10, as the probe at 60,10 shows, so a height of 10 pixels covers rows
    // 10 to 19.
    form.stretched.set_height(test::twips(10));
    EXPECT_TRUE(pixel_is(drawn(), { 80, 19 }, kGreen));
    EXPECT_TRUE(pixel_is(canvas, { 80, 20 }, test::kFormBackRgb));
}

TEST_F(DrawingTest, StretchedImageFarLargerThanTheWindowShowsWhereItReaches)
{
    // Stretched to the largest size a form places: only the part on the client area is scaled.
    form.stretched.set_width(platform::kTwipsLimit);
    // With both sides at the limit, the client area's far corner must be green. Pixels just left
    // of and just above the box must stay background, so the image grows only right and down from
    // its corner.
    form.stretched.set_height(platform::kTwipsLimit);
    PixelRect const box = TestForm::kStretchedImage;
    EXPECT_TRUE(pixel_is(drawn(), { box.x, box.y }, kGreen));
    EXPECT_TRUE(pixel_is(canvas, { form.client_size().width - 1, form.client_size().height - 1 }, kGreen));
    EXPECT_TRUE(pixel_is(canvas, { box.x - 1, box.y + 50 }, test::kFormBackRgb));
    EXPECT_TRUE(pixel_is(canvas, { box.x + 50, box.y - 1 }, test::kFormBackRgb));
}

TEST_F(DrawingTest, StretchedImageKeepsItsBoxForANewPicture)
{
    // A stretched image keeps its 40×20 box. The yellow picture then fills it up to 99,29, the
    // box's bottom-right pixel in the first drawing.
    form.stretched.set_picture(form.natural.picture());
    EXPECT_EQ(form.stretched.width(), test::twips(40));
    EXPECT_EQ(form.stretched.height(), test::twips(20));
    EXPECT_TRUE(pixel_is(drawn(), { 99, 29 }, kYellow));
}

TEST_F(DrawingTest, UnstretchedImageTakesTheSizeOfANewPicture)
{
    // An unstretched image resizes to the new picture's 20×20. The pixel 129,29 lies right of the
    // old picture's extent, which ended at x 117, so red there shows the box grew.
    form.natural.set_picture(form.lower.picture());
    EXPECT_EQ(form.natural.width(), test::twips(20));
    EXPECT_EQ(form.natural.height(), test::twips(20));
    EXPECT_TRUE(pixel_is(drawn(), { 129, 29 }, kRed));
}

TEST_F(DrawingTest, ArabicCaptionIsShapedAndStaysInItsBox)
{
    auto const& label = form.arabic_text;
    drawn();
    PixelRect const box = TestForm::kArabicLabel;
    // The search area reaches 10 pixels to the left of, above and below the label's box, with the
    // same right edge.
    PixelRect const wider { box.x - 10, box.y - 10, box.width + 10, box.height + 20 };
    PixelRect const ink = ink_within(wider, test::kFormBackRgb);
    ASSERT_FALSE(ink.is_empty()) << "the caption was not drawn";
    // The ink equals its own intersection with the box only if every ink pixel lies inside the
    // box.
    EXPECT_EQ(ink.intersected(box), ink) << "the caption reaches out of its box";
    // Right-aligned: the text ends near the box's right edge.
    EXPECT_GE(ink.x + ink.width, box.x + box.width - 4);

    int const word = typesetter.measure(label.font(), label.caption()).width;
    int letters = 0;
    for (const char* letter : { "خ", "ر", "و", "ج" })
        letters += typesetter.measure(label.font(), letter).width;
    // The drawn ink is no wider than the width the typesetter measures for the whole caption.
    EXPECT_LE(ink.width, word);
    // The joined word must measure narrower than the sum of the four letters measured alone.
    EXPECT_LT(word, letters) << "the letters were not joined into one word";
}

TEST_F(DrawingTest, ButtonsAreDrawnOverEveryOtherControl)
{
    // The lower image is moved onto the button's position. A pixel 3 in from the button's corner
    // must still show the button's back colour, so buttons are drawn above images.
    form.lower.set_left(form.back.left());
    form.lower.set_top(form.back.top());
    auto const face = form.back.pixel_bounds();
    EXPECT_TRUE(pixel_is(drawn(), { face.x + 3, face.y + 3 }, platform::to_rgb(form.back.back_color())));
}

// Damage: what a change asks to have redrawn.
class DamageTest : public FormTest {
protected:
    // The constructor drains the damage left by load, so each test sees only the damage its own
    // change causes.
    DamageTest() { form.take_damage(); }

    bool damaged(const PixelRect& area)
    {
        // An area counts as damaged only if a single rectangle covers all of it; coverage split
        // over several rectangles fails.
        return std::ranges::any_of(damage, [&](const PixelRect& each) { return each.intersected(area) == area; });
    }

    std::vector<PixelRect> damage;
};

TEST_F(DamageTest, MovingAControlRedrawsItsOldAndNewPlace)
{
    PixelRect const before = form.lower.pixel_bounds();
    // Both rectangles are read before the damage is taken, one before the move and one after it.
    form.lower.set_left(test::twips(150));
    PixelRect const after = form.lower.pixel_bounds();
    damage = form.take_damage();
    EXPECT_TRUE(damaged(before));
    EXPECT_TRUE(damaged(after));
}

TEST_F(DamageTest, HidingAControlRedrawsItsPlace)
{
    form.opaque_text.set_visible(false);
    damage = form.take_damage();
    EXPECT_TRUE(damaged(form.opaque_text.pixel_bounds()));
}

TEST_F(DamageTest, WritingTheValueAControlHasRedrawsNothing)
{
    // Each setter is given the value its control already has, so none of these calls may record
    // damage.
    form.lower.set_left(form.lower.left());
    form.lower.set_visible(true);
    form.lower.set_picture(form.lower.picture());
    form.opaque_text.set_caption(form.opaque_text.caption());
    form.opaque_text.set_fore_color(form.opaque_text.fore_color());
    form.back.set_back_color(form.back.back_color());
    EXPECT_FALSE(form.has_damage());
}

TEST_F(DamageTest, ChangesToHiddenControlsRedrawNothing)
{
    // Holder and procedure are hidden in this form, so even a change of caption, position or
    // colour records no damage.
    form.holder.set_caption("42");
    form.holder.set_left(test::twips(100));
    form.procedure.set_back_color(0x000000FF);
    EXPECT_FALSE(form.has_damage());
}

TEST_F(DamageTest, RedrawingOnlyTheDamageMatchesAFullDrawing)
{
    platform::OffscreenCanvas partial(form, typesetter);
    // The partial canvas is painted in full once, then only where the changes ask; the full canvas
    // is painted from scratch after the changes.
    partial.paint();
    form.lower.set_left(test::twips(40));
    form.upper.set_visible(false);
    for (PixelRect const& area : form.take_damage())
        partial.paint(area);
    platform::OffscreenCanvas full(form, typesetter);
    full.paint();
    for (int y = 0; y < form.client_size().height; ++y) {
        for (int x = 0; x < form.client_size().width; ++x)
            ASSERT_TRUE(pixel_is(partial, { x, y }, full.pixel(x, y)));
    }
}

}
