// Event delivery: nested Click and Change, handlers that hide their own control, and no event
// once the program has ended.

#include "tests/unit/platform/test_form.h"

#include <gtest/gtest.h>

namespace {

using test::FormTest;
using Log = std::vector<std::string>;

class EventsTest : public FormTest { };

TEST_F(EventsTest, WritingTrueToValueRunsClickInsideTheWriter)
{
    form.procedure.on_click = logs("Command2 Click");
    // set_value(true) runs procedure's Click at once, inside the outer handler, so its entry falls
    // between "before" and "after".
    form.back.on_click = [this] {
        log.push_back("Command3 before");
        form.procedure.set_value(true);
        log.push_back("Command3 after");
    };
    form.click(form.back);
    EXPECT_EQ(log, (Log { "Command3 before", "Command2 Click", "Command3 after" }));
}

TEST_F(EventsTest, WritingFalseToValueRunsNothing)
{
    form.procedure.on_click = logs("Command2 Click");
    // Writing false raises no Click at all.
    form.procedure.set_value(false);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, WritingACaptionRunsChangeInsideTheWriterAndSeesTheNewText)
{
    // Change runs inside set_caption and already sees the new text, so the log reads "Change 1".
    form.holder.on_change = [this] { log.push_back("Change " + form.holder.caption()); };
    form.timer1.on_timer = [this] {
        log.push_back("tick before");
        form.holder.set_caption("1");
        log.push_back("tick after");
    };
    form.timer1.set_interval(40);
    // With a 40 ms interval, advancing to 40 ms fires exactly one tick.
    advance_to_ms(40);
    EXPECT_EQ(log, (Log { "tick before", "Change 1", "tick after" }));
}

TEST_F(EventsTest, WritingTheSameCaptionRaisesNothing)
{
    form.holder.on_change = logs("Change");
    // Writing the caption it already has raises no Change.
    form.holder.set_caption(form.holder.caption());
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, AHandlerMayHideItsOwnButtonWhichThenTakesNoClick)
{
    form.back.on_click = [this] {
        log.push_back("Click");
        form.back.set_visible(false);
    };
    form.click(form.back);
    ASSERT_FALSE(form.back.is_visible());

    // Space acts on the focused button, and the hidden button still holds the focus, yet neither
    // Space nor the later click reaches its handler.
    form.key_down(platform::Key::Space); // the hidden button kept the focus it had
    form.click(form.back);
    EXPECT_EQ(log, (Log { "Click" }));
}

TEST_F(EventsTest, AClickOnAHiddenButtonDoesNothing)
{
    form.aim[1].on_click = logs("Click");
    form.aim[1].on_got_focus = logs("GotFocus");
    form.aim[1].set_visible(false);
    auto const bounds = form.aim[1].pixel_bounds();
    platform::PixelPoint const centre { bounds.x + bounds.width / 2, bounds.y + bounds.height / 2 };
    // The press and release land on the hidden button's centre. They raise neither GotFocus nor
    // Click, and the focus stays on aim[2].
    form.mouse_down(centre);
    form.mouse_up(centre);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form.focused_button(), &form.aim[2]);
}

// After End or Unload nothing more runs: no tick, no click, no Value write, no Change.
struct EndingCase {
    const char* name;
    // A pointer to a Form member function lets End and Unload share one test body.
    void (platform::Form::*ending)();
};

class AfterTheEndTest : public FormTest, public testing::WithParamInterface<EndingCase> { };

TEST_P(AfterTheEndTest, NoFurtherEventRuns)
{
    form.timer1.set_interval(40);
    form.timer1.on_timer = logs("Timer");
    form.back.on_click = logs("Click");
    form.procedure.on_click = logs("Value Click");
    form.holder.on_change = logs("Change");
    form.aim[1].on_got_focus = logs("GotFocus");

    (form.*GetParam().ending)();

    EXPECT_FALSE(form.is_running());
    // With a 40 ms interval, many ticks would have been due by 1000 ms had the timer still run.
    advance_to_ms(1000);
    form.click(form.back);
    form.procedure.set_value(true);
    form.holder.set_caption("7");
    form.key_down(platform::Key::Tab);
    form.key_down(platform::Key::Enter);
    EXPECT_TRUE(log.empty());
    // No timer is left scheduled after the ending.
    EXPECT_FALSE(form.next_due().has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EndOrUnload, AfterTheEndTest,
    testing::Values(EndingCase { "End", &platform::Form::end }, EndingCase { "Unload", &platform::Form::unload }),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });
// clang-format on

TEST_F(EventsTest, EndInsideAHandlerStopsTheTicksStillDue)
{
    // Both timers are due at 40 ms. The expected log requires Timer1's handler to run first; its
    // end() then keeps Timer2's tick from running.
    form.timer1.set_interval(40);
    form.timer2.set_interval(40);
    form.timer1.on_timer = [this] {
        log.push_back("Timer1");
        form.end();
    };
    form.timer2.on_timer = logs("Timer2");
    advance_to_ms(40);
    EXPECT_EQ(log, (Log { "Timer1" }));
}

}
