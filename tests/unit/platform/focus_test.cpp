// Focus: only visible buttons take it, in TabIndex order with wrap-around, by keyboard and mouse.

#include "tests/unit/platform/test_form.h"

#include <gtest/gtest.h>

namespace {

using platform::Key;
using platform::PixelPoint;
using test::FormTest;

// Returns "-" when no button holds the focus, so a failed comparison still prints readably.
std::string focused_name(const platform::Form& form)
{
    auto const* button = form.focused_button();
    return button ? button->name() : "-";
}

// The centre is found by integer halving: bounds at 40,20 of size 27×27 give 53,33.
PixelPoint centre_of(const platform::CommandButton& button)
{
    auto const bounds = button.pixel_bounds();
    return { bounds.x + bounds.width / 2, bounds.y + bounds.height / 2 };
}

class FocusTest : public FormTest { };

TEST_F(FocusTest, LoadGivesTheFocusToTheLowestTabIndexAndRaisesGotFocusOnce)
{
    // The fixture has loaded the form already; load a fresh one with handlers in place.
    test::TestForm fresh(clock, typesetter);
    int got_focus = 0;
    fresh.aim[2].on_got_focus = [&] { ++got_focus; };
    fresh.load();
    EXPECT_EQ(focused_name(fresh), "Command1(2)");
    EXPECT_TRUE(fresh.aim[2].has_focus());
    // Load raises GotFocus exactly once on the button it focuses.
    EXPECT_EQ(got_focus, 1);
}

// Keys pressed from the start (focus on Command1(2), TabIndex 0), and where the focus ends.
struct KeyCase {
    const char* name;
    std::vector<Key> keys;
    const char* focused;
};

class FocusKeysTest : public FormTest, public testing::WithParamInterface<KeyCase> { };

TEST_P(FocusKeysTest, MovesInTabIndexOrderOverVisibleButtons)
{
    // Keys are pressed from the fixture's start, with the focus on Command1(2).
    for (Key key : GetParam().keys)
        form.key_down(key);
    EXPECT_EQ(focused_name(form), GetParam().focused);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, FocusKeysTest,
    testing::Values(KeyCase { "Tab", { Key::Tab }, "Command1(1)" },
        KeyCase { "Down", { Key::Down }, "Command1(1)" },
        KeyCase { "Right", { Key::Right }, "Command1(1)" },
        KeyCase { "TabSkipsTheHiddenButton", { Key::Tab, Key::Tab, Key::Tab }, "Command3" },
        KeyCase { "TabWrapsAround", { Key::Tab, Key::Tab, Key::Tab, Key::Tab }, "Command1(2)" },
        KeyCase { "ShiftTabWrapsBackwards", { Key::ShiftTab }, "Command3" },
        KeyCase { "Up", { Key::Up }, "Command3" },
        KeyCase { "Left", { Key::Left }, "Command3" },
        KeyCase { "ThereAndBack", { Key::Tab, Key::Tab, Key::Up }, "Command1(1)" },
        KeyCase { "SpaceKeepsTheFocus", { Key::Space }, "Command1(2)" }),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });
// clang-format on

TEST_F(FocusTest, AButtonHiddenAtRunTimeLeavesTheTabOrder)
{
    // Hiding aim[1] removes it from the order, so Tab from aim[2] goes straight to aim[0].
    form.aim[1].set_visible(false);
    form.key_down(Key::Tab);
    EXPECT_EQ(focused_name(form), "Command1(0)");
}

TEST_F(FocusTest, SpaceAndEnterClickTheFocusedButton)
{
    int clicks = 0;
    form.aim[2].on_click = [&] { ++clicks; };
    // Each key clicks the focused aim[2] once, so the two keys make two clicks.
    form.key_down(Key::Space);
    form.key_down(Key::Enter);
    EXPECT_EQ(clicks, 2);
}

TEST_F(FocusTest, GotFocusIsRaisedOnlyWhenTheFocusMoves)
{
    for (auto& button : form.aim)
        button.on_got_focus = logs("GotFocus " + button.name());
    // Giving the focus to the button that has it, by call or by mouse, raises nothing; only the
    // Tab to aim[1] does.
    form.set_focus(form.aim[2]); // has it already
    form.mouse_down(centre_of(form.aim[2])); // the same again
    form.mouse_up(centre_of(form.aim[2]));
    form.key_down(Key::Tab);
    EXPECT_EQ(log, (std::vector<std::string> { "GotFocus Command1(1)" }));
}

TEST_F(FocusTest, AMousePressGivesTheFocusFirstAndTheReleaseClicks)
{
    form.aim[0].on_got_focus = logs("GotFocus");
    form.aim[0].on_click = logs("Click");
    form.mouse_down(centre_of(form.aim[0]));
    // The press alone gives the focus and shows the button pressed; Click waits for the release
    // over the same button.
    EXPECT_EQ(log, (std::vector<std::string> { "GotFocus" }));
    EXPECT_TRUE(form.aim[0].is_pressed());
    form.mouse_up(centre_of(form.aim[0]));
    EXPECT_EQ(log, (std::vector<std::string> { "GotFocus", "Click" }));
    EXPECT_FALSE(form.aim[0].is_pressed());
}

TEST_F(FocusTest, AReleaseElsewhereKeepsTheFocusButDoesNotClick)
{
    form.aim[0].on_click = logs("Click");
    form.mouse_down(centre_of(form.aim[0]));
    // Moving off the button drops its pressed look, but the focus it took on the press stays.
    form.mouse_move({ 1, 1 });
    EXPECT_FALSE(form.aim[0].is_pressed());
    form.mouse_up({ 1, 1 });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(focused_name(form), "Command1(0)");
}

TEST_F(FocusTest, APressOutsideEveryButtonLeavesTheFocus)
{
    // There is no button at 1,1, so the press moves no focus.
    form.mouse_down({ 1, 1 });
    form.mouse_up({ 1, 1 });
    EXPECT_EQ(focused_name(form), "Command1(2)");
}

}
