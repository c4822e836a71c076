// Fingers: each tracked by its id; a zone beside the aiming column takes a finger to the nearest
// row, aims along as it slides and clicks where it lifts; a finger elsewhere blocks nothing.

#include "tests/unit/platform/test_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::PixelPoint;
using platform::PixelRect;
using test::FormTest;
using test::TestForm;

// Beside each aiming row in the strip, left of the buttons themselves.
constexpr int kBesideTheColumn = 210;
// A point at the form's far left, outside every zone as the tests use it: a finger slid here lets
// go of the row it held, and a finger resting here touches no button.
constexpr PixelPoint kGarden { 5, 190 };

// Each aim button and the back button append their GotFocus and Click to the log under the names
// the expectations compare, so a test reads the order of events from one vector.
class TouchTest : public FormTest {
protected:
    TouchTest()
    {
        for (auto& button : form.aim) {
            button.on_got_focus = logs("GotFocus " + button.name());
            button.on_click = logs("Click " + button.name());
        }
        form.back.on_got_focus = logs("GotFocus Command3");
        form.back.on_click = logs("Click Command3");
    }

    // The point at x kBesideTheColumn, level with the middle of the button's pixel bounds; for
    // bounds at y 40 with height 20 it gives (210, 50).
    static PixelPoint beside(const platform::CommandButton& button)
    {
        auto const bounds = button.pixel_bounds();
        return { kBesideTheColumn, bounds.y + bounds.height / 2 };
    }
};

TEST_F(TouchTest, AFingerInTheStripAimsAtTheNearestRowSlidesWithoutAClickAndLiftsToClick)
{
    form.touch_down(1, { kBesideTheColumn, 59 }); // between the two lower rows, nearer the lowest
    form.touch_move(1, { 260, 66 }); // on the lowest row itself
    // Reaching another row moves the focus there without a click, so sliding across two rows logs
    // two GotFocus and the lift logs a single Click.
    form.touch_move(1, beside(form.aim[1]));
    EXPECT_TRUE(form.aim[1].is_pressed());
    EXPECT_FALSE(form.aim[0].is_pressed());
    form.touch_up(1, beside(form.aim[1]));
    EXPECT_EQ(log, (std::vector<std::string> { "GotFocus Command1(0)", "GotFocus Command1(1)", "Click Command1(1)" }));
    EXPECT_FALSE(form.aim[1].is_pressed());
}

TEST_F(TouchTest, AFingerThatLeavesItsPlaceClicksNothingAndKeepsTheFocus)
{
    form.touch_down(1, beside(form.aim[0]));
    form.touch_move(1, kGarden);
    EXPECT_FALSE(form.aim[0].is_pressed());
    form.touch_up(1, kGarden);
    form.touch_down(2, { 260, 150 }); // inside the back button's square, below the button
    // Lifted at y 190, outside the square it went down in, this touch gives the back button the
    // focus but no click.
    form.touch_up(2, { 260, 190 });
    EXPECT_EQ(log, (std::vector<std::string> { "GotFocus Command1(0)", "GotFocus Command3" }));
    // A touch that clicks nothing still leaves the focus where its touch-down put it.
    EXPECT_EQ(form.focused_button(), &form.back);
}

TEST_F(TouchTest, EveryFingerIsItsOwnAndARestingFingerBlocksNothing)
{
    form.touch_down(7, kGarden); // a palm on the garden, never lifted
    form.touch_down(1, beside(form.aim[0]));
    form.touch_down(2, { 270, 152 }); // the back button's square
    // Landing on aim[0] again after the back button took the focus logs a new GotFocus, so the log
    // holds two for it and then one click per lift, in the order the fingers lift.
    form.touch_down(3, beside(form.aim[0]));
    form.touch_up(1, beside(form.aim[0]));
    EXPECT_TRUE(form.aim[0].is_pressed()) << "the third finger still holds it";
    form.touch_up(2, { 270, 152 });
    form.touch_up(3, beside(form.aim[0]));
    EXPECT_EQ(log,
        (std::vector<std::string> { "GotFocus Command1(0)", "GotFocus Command3", "GotFocus Command1(0)",
            "Click Command1(0)", "Click Command3", "Click Command1(0)" }));
    EXPECT_FALSE(form.aim[0].is_pressed());
}

TEST_F(TouchTest, AFingerOutsideEveryZoneKeepsTheButtonsExactRectangles)
{
    form.procedure.set_visible(true); // just above the strip
    form.procedure.on_got_focus = logs("GotFocus Command2");
    form.procedure.on_click = logs("Click Command2");
    // At x 245 the point lies in no zone, and outside the strip no rectangle is widened, so only
    // the touch at x 255 reaches the button.
    form.touch_down(1, { 245, 5 }); // beside it
    form.touch_up(1, { 245, 5 });
    form.touch_down(2, { 255, 5 });
    form.touch_up(2, { 255, 5 });
    EXPECT_EQ(log, (std::vector<std::string> { "GotFocus Command2", "Click Command2" }));
}

TEST_F(TouchTest, GotFocusThatEndsTheProgramForgetsEveryFinger)
{
    form.aim[1].on_got_focus = [this] { form.end(); };
    form.touch_down(1, beside(form.aim[0]));
    // A second finger on the row that already has the focus logs no further GotFocus, and once the
    // program has ended neither lift clicks anything.
    form.touch_down(2, beside(form.aim[0]));
    form.touch_move(1, beside(form.aim[1]));
    form.touch_up(1, beside(form.aim[1]));
    form.touch_up(2, beside(form.aim[0]));
    EXPECT_EQ(log, (std::vector<std::string> { "GotFocus Command1(0)" }));
    EXPECT_FALSE(form.is_running());
}

struct GrowCase {
    const char* name;
    PixelRect rect;
    PixelRect grown;
};

class FingerRectangleTest : public testing::TestWithParam<GrowCase> { };

TEST_P(FingerRectangleTest, GrowsAroundTheCentreWithinTheForm)
{
    // For { 100, 100, 10, 20 } each side grows to 30 about the centre, x 105 - 15 = 90 and y 110 -
    // 15 = 95; a result that would cross the 300x200 form is moved inside it, so y 190 grows to
    // 180 and moves up to 170, while one taller than the form keeps its start.
    EXPECT_EQ(platform::grown_to(GetParam().rect, 30, { 0, 0, 300, 200 }), GetParam().grown);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, FingerRectangleTest,
    testing::Values(GrowCase { "AroundItsCentre", { 100, 100, 10, 20 }, { 90, 95, 30, 30 } },
        GrowCase { "LargeEnoughAlready", { 100, 100, 40, 50 }, { 100, 100, 40, 50 } },
        GrowCase { "MovedUpFromTheBottomEdge", { 100, 190, 10, 10 }, { 90, 170, 30, 30 } },
        GrowCase { "MovedRightFromTheLeftEdge", { 0, 100, 10, 10 }, { 0, 90, 30, 30 } },
        GrowCase { "LargerThanTheFormKeepsItsStart", { 0, 0, 10, 250 }, { 0, 0, 30, 250 } }),
    [](const testing::TestParamInfo<GrowCase>& info) { return info.param.name; });

}
