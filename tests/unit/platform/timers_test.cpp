// Timers: absolute deadlines, restarts, merged missed ticks and the order of ties.

#include "tests/unit/platform/test_form.h"

#include <gtest/gtest.h>

namespace {

using platform::Milliseconds;
using platform::TimePoint;
using test::FormTest;

// Deriving from FormTest gives each test a freshly loaded form on its own virtual clock.
class TimersTest : public FormTest {
protected:
    // Records the virtual time of every tick of the timer.
    std::vector<TimePoint>& record_ticks(platform::Timer& timer)
    {
        // This replaces on_timer. A test that assigns on_timer afterwards still fills ticks only
        // if its own lambda pushes to it.
        timer.on_timer = [this] { ticks.push_back(clock.now()); };
        return ticks;
    }

    std::vector<TimePoint> ticks;
};

TEST_F(TimersTest, IntervalZeroRaisesNothing)
{
    record_ticks(form.timer1);
    form.timer1.set_interval(40);
    // Setting 0 after 40, with no advance in between, must leave no deadline at all.
    form.timer1.set_interval(0);
    advance_to_ms(10'000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(form.timer1.next_due().has_value());
}

// With 100 set at 0 ms and 50 set at 70 ms, the next tick is due at 120 rather than 100. Ticks
// follow at 170, 220 and 270, and 320 lies past 300.
TEST_F(TimersTest, ANewIntervalRestartsTheCountdownFromNow)
{
    record_ticks(form.timer1);
    form.timer1.set_interval(100);
    advance_to_ms(70);
    form.timer1.set_interval(50);
    advance_to_ms(300);
    EXPECT_EQ(
        ticks, (std::vector<TimePoint> { Milliseconds(120), Milliseconds(170), Milliseconds(220), Milliseconds(270) }));
}

// Setting the same 100 again at 70 ms keeps the deadline at 100 instead of moving it to 170.
TEST_F(TimersTest, WritingTheIntervalInForceChangesNothing)
{
    record_ticks(form.timer1);
    form.timer1.set_interval(100);
    advance_to_ms(70);
    form.timer1.set_interval(100);
    advance_to_ms(200);
    EXPECT_EQ(ticks, (std::vector<TimePoint> { Milliseconds(100), Milliseconds(200) }));
}

// 40000 / 40 gives 1000 ticks. A drift of even one millisecond per tick would show in the last
// timestamps.
TEST_F(TimersTest, DeadlinesAreAbsoluteOverAThousandTicks)
{
    record_ticks(form.timer1);
    form.timer1.set_interval(40);
    // Advanced in uneven steps, so that no step lands on the grid by chance.
    for (int ms = 7; ms <= 40'000; ms += 7)
        advance_to_ms(ms);
    // 40000 is not a multiple of 7, so the loop stops at 39998 and this call reaches the end.
    advance_to_ms(40'000);
    ASSERT_EQ(ticks.size(), 1000U);
    for (std::size_t k = 0; k < ticks.size(); ++k)
        ASSERT_EQ(ticks[k], Milliseconds(40 * static_cast<int>(k + 1))) << "tick " << k + 1;
}

TEST_F(TimersTest, MissedTicksMergeIntoOneAndTheGridStays)
{
    int count = 0;
    form.timer1.on_timer = [&] { ++count; };
    form.timer1.set_interval(100);

    // The ticks due at 100, 200 and 300 collapse into one. The next deadline stays on the 100 ms
    // grid at 400, not 450.
    form.run_due_timers(Milliseconds(350)); // three ticks were due: one runs
    EXPECT_EQ(count, 1);
    EXPECT_EQ(form.timer1.next_due(), TimePoint(Milliseconds(400)));

    form.run_due_timers(Milliseconds(399));
    EXPECT_EQ(count, 1);
    form.run_due_timers(Milliseconds(400));
    EXPECT_EQ(count, 2);
}

TEST_F(TimersTest, TiesRunInCreationOrder)
{
    std::vector<std::string> order;
    form.timer1.on_timer = [&] { order.push_back("Timer1"); };
    form.timer2.on_timer = [&] { order.push_back("Timer2"); };
    form.timer3.on_timer = [&] { order.push_back("Timer3"); };
    // Started in another order, all due at 60 ms.
    form.timer3.set_interval(60);
    form.timer2.set_interval(60);
    form.timer1.set_interval(60);
    advance_to_ms(60);
    EXPECT_EQ(order, (std::vector<std::string> { "Timer1", "Timer2", "Timer3" }));
}

// At 100 ms, timer2 has been due since 30 and timer1 since 90. Timer2 runs first even though it
// was created after timer1, and its three missed ticks count once.
TEST_F(TimersTest, EarlierDeadlinesRunFirstWhenSeveralAreLate)
{
    std::vector<std::string> order;
    form.timer1.on_timer = [&] { order.push_back("Timer1"); };
    form.timer2.on_timer = [&] { order.push_back("Timer2"); };
    form.timer1.set_interval(90);
    form.timer2.set_interval(30);
    form.run_due_timers(Milliseconds(100));
    EXPECT_EQ(order, (std::vector<std::string> { "Timer2", "Timer1" }));
}

TEST_F(TimersTest, ATimerThatSetsItsOwnIntervalToZeroStops)
{
    record_ticks(form.timer1);
    // This lambda replaces the one from record_ticks but still pushes into the same ticks vector.
    form.timer1.on_timer = [this] {
        ticks.push_back(clock.now());
        if (ticks.size() == 3)
            form.timer1.set_interval(0);
    };
    form.timer1.set_interval(40);
    advance_to_ms(1000);
    EXPECT_EQ(ticks, (std::vector<TimePoint> { Milliseconds(40), Milliseconds(80), Milliseconds(120) }));
}

TEST_F(TimersTest, ATimerStartedInsideAnotherTickCountsFromThatTick)
{
    record_ticks(form.timer2);
    // Timer2 is started during timer1's tick at 100 ms, so its ticks land at 140 and 180. Timer1's
    // next tick, at 200, is beyond the end.
    form.timer1.on_timer = [this] { form.timer2.set_interval(40); };
    form.timer1.set_interval(100);
    advance_to_ms(180);
    EXPECT_EQ(ticks, (std::vector<TimePoint> { Milliseconds(140), Milliseconds(180) }));
}

TEST_F(TimersTest, AdvanceEndsAtTheRequestedTime)
{
    // With no timer running, the clock must still land on the exact time asked for.
    advance_to_ms(1234);
    EXPECT_EQ(clock.now(), TimePoint(Milliseconds(1234)));
}

}
