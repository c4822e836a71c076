// Balloon rise: every tick of Timer2 counts itself twice in Label7, lifts each visible balloon by
// its lane's step, respawns a balloon at or above the top line at the start line, and puts every
// digit label on its balloon.
#include "game_fixture.h"
#include "lane_controls.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::testing::GameTest;
using game::testing::kLeftLane;
using game::testing::kMiddleLane;
using game::testing::kRightLane;
using game::testing::LaneControls;

// Fixture that raises Timer2 by hand and logs, in click order, the lane name of every spawn button
// pressed.
class BalloonRiseTest : public GameTest {
protected:
    // record_spawns wraps each lane's spawn button, so a respawn lands in spawns and still runs
    // the button's own procedure.
    BalloonRiseTest() { game::testing::record_spawns(form, spawns); }

    void rise(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            form.Timer2.raise_now();
    }

    // Top 1000 is the top line; a visible balloon at or above it respawns on the next tick instead
    // of rising.
    void put_all_balloons_at_the_top_line()
    {
        for (auto const* lane : { &kRightLane, &kMiddleLane, &kLeftLane })
            lane->balloon_in(form).set_top(1000);
    }

    std::vector<std::string> spawns;
};

struct CycleCase {
    const char* name;
    const LaneControls* lane;
    std::optional<platform::Twips> start_top; // none: the design Top
    // Ticks that only lift the balloon, each by the lane's rise_step.
    int steps;
    // The Top after those steps, at or above 1000: the right lane goes from its design Top 8220 to
    // 8220 - 33 * 220 = 960, while 32 steps would leave 1180; the left lane from 7000 lands on
    // exactly 1000 after 75 steps of 80.
    platform::Twips last_top;
};

class RiseCycle : public BalloonRiseTest, public ::testing::WithParamInterface<CycleCase> { };

TEST_P(RiseCycle, RisesStepByStepThenRespawnsAtTheStartLine)
{
    LaneControls const& lane = *GetParam().lane;
    platform::Image& balloon = lane.balloon_in(form);
    if (GetParam().start_top)
        balloon.set_top(*GetParam().start_top);

    for (int tick = 1; tick <= GetParam().steps; ++tick) {
        platform::Twips const before = balloon.top();
        rise(1);
        ASSERT_EQ(balloon.top(), before - lane.rise_step) << "tick " << tick;
    }
    EXPECT_EQ(balloon.top(), GetParam().last_top);
    // The rising ticks press no spawn button for this lane.
    EXPECT_EQ(std::count(spawns.begin(), spawns.end(), lane.name), 0);

    rise(1);
    EXPECT_EQ(balloon.top(), 7000);
    EXPECT_TRUE(balloon.is_visible());
    EXPECT_TRUE(lane.digit_in(form).is_visible());
    EXPECT_EQ(lane.digit_in(form).top(), 7100);
    EXPECT_EQ(std::count(spawns.begin(), spawns.end(), lane.name), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lanes, RiseCycle,
    ::testing::Values(
        CycleCase { "RightFromDesignTop", &kRightLane, std::nullopt, 33, 960 },
        CycleCase { "LeftFromDesignTop", &kLeftLane, std::nullopt, 91, 940 },
        CycleCase { "MiddleFromDesignTop", &kMiddleLane, std::nullopt, 49, 990 },
        CycleCase { "RightFromStartLine", &kRightLane, 7000, 28, 840 },
        CycleCase { "LeftFromStartLine", &kLeftLane, 7000, 75, 1000 },
        CycleCase { "MiddleFromStartLine", &kMiddleLane, 7000, 40, 1000 }),
    [](const auto& info) { return info.param.name; });
// clang-format on

struct OneTickCase {
    const char* name;
    // Top before the tick: 1000 respawns at once, while 1001 first steps to 1001 - 220 = 781.
    platform::Twips top;
    bool visible;
    platform::Twips top_after;
    bool respawned;
};

class OneTick : public BalloonRiseTest, public ::testing::WithParamInterface<OneTickCase> { };

TEST_P(OneTick, MovesOrRespawnsAndAlwaysPutsTheDigitOnTheBalloon)
{
    platform::Image& balloon = kRightLane.balloon_in(form);
    platform::Label& digit = kRightLane.digit_in(form);
    balloon.set_top(GetParam().top);
    // Balloon and digit hidden together: visibility, not Top, decides whether a balloon rises, so
    // even one parked at 7000 stays where it is.
    balloon.set_visible(GetParam().visible);
    digit.set_visible(GetParam().visible);

    rise(1);

    EXPECT_EQ(balloon.top(), GetParam().top_after);
    EXPECT_EQ(balloon.is_visible(), GetParam().visible);
    EXPECT_EQ(digit.is_visible(), GetParam().visible);
    // The digit follows the balloon's Top even while both are hidden.
    EXPECT_EQ(digit.top(), GetParam().top_after + 100);
    EXPECT_EQ(digit.left(), 6500) << "the right lane's balloon stands at Left 6300";
    EXPECT_EQ(spawns, GetParam().respawned ? std::vector<std::string> { "Right" } : std::vector<std::string> {});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RightLane, OneTick,
    ::testing::Values(
        OneTickCase { "ExactlyAtTheTopLineRespawns", 1000, true, 7000, true },
        OneTickCase { "JustBelowTheTopLineStepsFirst", 1001, true, 781, false },
        OneTickCase { "HiddenBalloonStaysPutButItsDigitFollows", 500, false, 500, false },
        OneTickCase { "HiddenParkedBalloonDoesNotRise", 7000, false, 7000, false }),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(BalloonRiseTest, SpawnsOfOneTickRunRightLeftMiddleAndReadTheSameEvenCount)
{
    put_all_balloons_at_the_top_line();
    // Three respawns in one tick come in the order right, left, middle, not in kLanes order.
    rise(1);

    // Label7 is 1 after load; the spawns read 2, the value between the tick's two increments.
    EXPECT_EQ(spawns, (std::vector<std::string> { "Right", "Left", "Middle" }));
    // All drawn from 2: 2 Mod 4, (2 Mod 3) + 4, (2 Mod 3) + 7.
    EXPECT_EQ(kRightLane.digit_in(form).caption(), "2");
    EXPECT_EQ(kLeftLane.digit_in(form).caption(), "6");
    EXPECT_EQ(kMiddleLane.digit_in(form).caption(), "9");
}

TEST_F(BalloonRiseTest, TickCounterGrowsByTwoATick)
{
    // Label7 starts at 1 and each tick adds 1 twice: 1 + 2 = 3, and after ten ticks 1 + 2 * 10 =
    // 21.
    rise(1);
    EXPECT_EQ(form.Label7.caption(), "3");
    rise(9);
    EXPECT_EQ(form.Label7.caption(), "21");
}

TEST_F(BalloonRiseTest, EveryTimer2TickOfTheRunningGameRises)
{
    // 2000 ms of the running game gives ten Timer2 ticks, the same 21 as ten hand ticks, and the
    // right balloon rises 10 * 220 from 8220.
    advance(2000);
    EXPECT_EQ(form.Label7.caption(), "21");
    EXPECT_EQ(kRightLane.balloon_in(form).top(), 8220 - 10 * 220);
}

// Near the end of the 32-bit range the counter is set back by a multiple of 60; what is drawn from
// it stays what the count without the set-back would give.
struct SetBackCase {
    const char* name;
    // Label7 before the tick.
    const char* before;
    // Label7 after both increments: a value past 2000000000 is set back by 1999999980, which is 60
    // * 33333333, so 2000000001 becomes 21 and 2000000002 becomes 22.
    const char* after;
};

class TickCounterSetBack : public BalloonRiseTest, public ::testing::WithParamInterface<SetBackCase> { };

TEST_P(TickCounterSetBack, KeepsTheCounterInRangeAndDrawsTheSameDigitsAndKind)
{
    form.Label7.set_caption(GetParam().before);
    // The spawns draw from the first increment and Command9 from the second; both are compared
    // with the count that was never set back.
    std::int64_t const unmended_during_tick = std::stoll(GetParam().before) + 1;
    std::int64_t const unmended_after_tick = unmended_during_tick + 1;
    put_all_balloons_at_the_top_line();

    rise(1);

    EXPECT_EQ(form.Label7.caption(), GetParam().after);
    // 4, 3 and 15 all divide 60, so the set-back leaves each Mod result as it was.
    EXPECT_EQ(kRightLane.digit_in(form).caption(), std::to_string(unmended_during_tick % 4));
    EXPECT_EQ(kLeftLane.digit_in(form).caption(), std::to_string(unmended_during_tick % 3 + 4));
    EXPECT_EQ(kMiddleLane.digit_in(form).caption(), std::to_string(unmended_during_tick % 3 + 7));

    // Pressing Command9 draws the flower kind as Label7 Mod 15 and shows it in the flower bed.
    form.Command9.set_value(true);
    EXPECT_EQ(form.Image5[0].picture().design_holder(),
        game::testing::holder_name("Image9", static_cast<int>(unmended_after_tick % 15)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NearTheLimit, TickCounterSetBack,
    ::testing::Values(
        SetBackCase { "BothWritesBelow", "1999999997", "1999999999" },
        SetBackCase { "SecondWriteAtTheLimit", "1999999998", "2000000000" },
        SetBackCase { "SecondWritePastTheLimit", "1999999999", "21" },
        SetBackCase { "FirstWritePastTheLimit", "2000000000", "22" }),
    [](const auto& info) { return info.param.name; });
// clang-format on

}
