// The game form drawn off-screen by the window's own painter: the garden, what shows through the
// pictures' transparent surrounds, and pictures copied into stretched images.
#include "form/frmdelvano.h"
#include "platform/text/typesetter.h"
#include "platform/window/offscreen_canvas.h"

#include <gtest/gtest.h>

namespace {

// Paints once on construction, so every test starts from the form as designed; the canvas is the
// last member, built after the form it draws.
class FormDrawingTest : public ::testing::Test {
protected:
    FormDrawingTest() { canvas.paint(); }

    // On failure, the drawing is kept to be looked at.
    void keep_drawing_if_failed(const std::string& name)
    {
        // HasFailure covers every failure of the current test so far, so calling this at the end
        // keeps the picture only when something earlier failed.
        if (HasFailure())
            canvas.save_png(std::string(TEST_OUTPUT_DIR) + "/form_drawing_" + name + ".png");
    }

    // Reads the form's background picture itself, keeping the low 24 bits so alpha plays no part
    // when compared with canvas pixels.
    std::uint32_t garden_pixel(int x, int y) const { return form.picture().bitmap()->pixel(x, y) & 0xFFFFFF; }

    platform::VirtualClock clock;
    platform::Typesetter typesetter;
    form::Frmdelvano form { clock, typesetter };
    platform::OffscreenCanvas canvas { form, typesetter };
};

TEST_F(FormDrawingTest, GardenFillsTheWindowButItsRightmostColumn)
{
    for (int y : { 0, 100, 400, 678 }) {
        SCOPED_TRACE(y);
        // The garden picture is 1019 wide, so it covers columns 0 to 1018 and the last column of
        // the 1020-wide window shows the background colour; at 1010 and 700 the canvas equals the
        // garden pixel for pixel.
        EXPECT_EQ(canvas.pixel(1019, y), 0xFFFFFFU) << "the window's background colour";
    }
    EXPECT_EQ(canvas.pixel(1010, 600), garden_pixel(1010, 600));
    EXPECT_EQ(canvas.pixel(700, 5), garden_pixel(700, 5));
    keep_drawing_if_failed("garden");
}

struct SurroundCase {
    const char* name;
    // Exactly one of single and array is set; image() uses single when it is non-null, otherwise
    // the array element at index.
    platform::Image form::Frmdelvano::*single = nullptr;
    platform::ControlArray<platform::Image> form::Frmdelvano::*array = nullptr;
    int index = 0;
    // Offsets inside the image's box, in pixels: one in the transparent surround, one opaque.
    platform::PixelPoint transparent;
    platform::PixelPoint opaque;
    // Where to stand first, when the design puts the image behind another; 0 keeps its place.
    platform::Twips top = 0;
};

class TransparentSurround : public FormDrawingTest, public ::testing::WithParamInterface<SurroundCase> {
protected:
    platform::Image& image()
    {
        auto const& param = GetParam();
        return param.single ? form.*param.single : (form.*param.array)[param.index];
    }
};

TEST_P(TransparentSurround, ShowsWhatLiesBelowAroundThePicture)
{
    platform::Image& image = this->image();
    if (GetParam().top != 0)
        image.set_top(GetParam().top);
    image.set_visible(true);
    canvas.paint();
    // The box is read while the image shows and kept for the second paint, so both reads hit the
    // same pixels: the surround must not change when the image hides, the body must.
    platform::PixelRect const box = image.pixel_bounds();
    auto const at = [&](platform::PixelPoint offset) { return canvas.pixel(box.x + offset.x, box.y + offset.y); };
    std::uint32_t const shown_surround = at(GetParam().transparent);
    std::uint32_t const shown_body = at(GetParam().opaque);

    image.set_visible(false);
    canvas.paint();
    EXPECT_EQ(shown_surround, at(GetParam().transparent)) << "the surround lets what lies below show";
    EXPECT_NE(shown_body, at(GetParam().opaque)) << "the picture itself covers what lies below";
    keep_drawing_if_failed(GetParam().name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pictures, TransparentSurround,
    ::testing::Values(
        SurroundCase { "Arrow", nullptr, &form::Frmdelvano::Image1, 0, { 2, 1 }, { 100, 14 } },
        SurroundCase { "LiveBalloon", nullptr, &form::Frmdelvano::Image3, 11, { 1, 1 }, { 33, 35 }, 3000 },
        SurroundCase { "Flower", nullptr, &form::Frmdelvano::Image5, 0, { 1, 1 }, { 20, 12 } },
        SurroundCase { "Bush", nullptr, &form::Frmdelvano::Image8, 2, { 1, 1 }, { 39, 45 } },
        SurroundCase { "Shrub", &form::Frmdelvano::Image7, nullptr, 0, { 1, 1 }, { 123, 95 } }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(FormDrawingTest, AStretchedImageShowsACopiedPictureAtItsOwnSize)
{
    // The sunflower head is 156 by 160; the flower bed's slot is 40 by 60.
    platform::Image& slot = form.Image5[0];
    // Taken before the picture changes, so the later checks prove the slot keeps its box.
    platform::PixelRect const box = slot.pixel_bounds();
    slot.set_visible(false);
    canvas.paint();
    std::uint32_t const right_of_box = canvas.pixel(box.x + box.width + 1, box.y + 20);
    std::uint32_t const below_box = canvas.pixel(box.x + 20, box.y + box.height + 1);

    slot.set_picture(form.Image9[13].picture());
    slot.set_visible(true);
    canvas.paint();
    // The slot keeps 600 by 900 units, 15 units per pixel for its 40 by 60 box, so the 156 by 160
    // picture is stretched into it rather than resizing the control; the pixels just outside the
    // box stay as they were.
    EXPECT_EQ(slot.width(), 600);
    EXPECT_EQ(slot.height(), 900);
    EXPECT_EQ(canvas.pixel(box.x + box.width + 1, box.y + 20), right_of_box);
    EXPECT_EQ(canvas.pixel(box.x + 20, box.y + box.height + 1), below_box);
    EXPECT_NE(canvas.pixel(box.x + box.width / 2, box.y + box.height / 2),
        garden_pixel(box.x + box.width / 2, box.y + box.height / 2))
        << "the flower head fills the middle of the slot";
    keep_drawing_if_failed("stretched_copy");
}

TEST_F(FormDrawingTest, QuestionTextIsDarkBlueOverTheCloudsWithoutABox)
{
    platform::Label& question = form.Label5[0];
    platform::PixelRect const box = question.pixel_bounds();
    int dark_blue = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            std::uint32_t const p = canvas.pixel(x, y);
            // Counts pixels with red and green below 40 and blue above 150; more than 200 such
            // pixels means the letters are drawn in that colour.
            dark_blue += ((p >> 16) & 0xFF) < 40 && ((p >> 8) & 0xFF) < 40 && (p & 0xFF) > 150 ? 1 : 0;
        }
    }
    EXPECT_GT(dark_blue, 200) << "the letters are drawn in dark blue";
    // The corner just inside the box would be white if a white box were filled behind the text.
    EXPECT_NE(canvas.pixel(box.x + 1, box.y + 1), 0xFFFFFFU) << "no box is filled behind the text";
    keep_drawing_if_failed("question");
}

}
