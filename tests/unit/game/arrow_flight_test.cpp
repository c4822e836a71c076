// Arrow flight: a click on an aiming button starts Timer1; every tick rewrites the step phase,
// whose Change moves the arrow 250 twips left, and advances the accumulator; the flight ends back
// at the rest position.
#include "game_fixture.h"

#include <algorithm>
#include <vector>

namespace {

using game::testing::GameTest;

// Fixture whose helpers raise Timer1 by hand instead of the virtual clock, so a flight can be
// stepped one tick at a time.
class ArrowFlightTest : public GameTest {
protected:
    platform::Image& arrow() { return form.Image1[0]; }

    // Ticks Timer1 until it stops; the arrow's Left after each tick.
    std::vector<platform::Twips> fly_to_the_end()
    {
        std::vector<platform::Twips> lefts;
        // Interval 0 marks the end of a flight; the cap of 100 stops a flight that never ends from
        // looping forever, and the size checks then fail instead.
        while (form.Timer1.interval() != 0 && lefts.size() < 100) {
            form.Timer1.raise_now();
            // Read after each tick, so entry i holds the Left after tick i + 1.
            lefts.push_back(arrow().left());
        }
        return lefts;
    }

    // Raises Timer1 without looking at its interval, so it also ticks when no flight was started.
    void tick_flight(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            form.Timer1.raise_now();
    }
};

struct FlightCase {
    const char* name;
    // Full flights flown before the measured one: zero starts from the design Left 12180, one from
    // the rest position 12250.
    int flights_before;
    platform::Twips start_left;
    // The Lefts at which the arrow stands in a lane's column: 7000-7250, 6000-6250, 5000-5250.
    std::vector<platform::Twips> in_columns;
};

class FlightPath : public ArrowFlightTest, public ::testing::WithParamInterface<FlightCase> { };

// From 12180 the 45th step gives 12180 - 45 * 250 = 930, and the next tick jumps back to 12250
// instead of stepping.
TEST_P(FlightPath, Makes45StepsOf250AndTheFortySixthTickPutsTheArrowBackAtRest)
{
    for (int i = 0; i < GetParam().flights_before; ++i) {
        form.click(form.Command1[5]);
        fly_to_the_end();
    }
    ASSERT_EQ(arrow().left(), GetParam().start_left);

    form.click(form.Command1[5]);
    ASSERT_EQ(form.Timer1.interval(), 40);
    std::vector<platform::Twips> const lefts = fly_to_the_end();

    // 45 stepping ticks plus the one that returns the arrow and sets the interval to 0.
    ASSERT_EQ(lefts.size(), 46u);
    for (std::size_t tick = 0; tick < 45; ++tick)
        EXPECT_EQ(lefts[tick], GetParam().start_left - 250 * static_cast<platform::Twips>(tick + 1))
            << "tick " << tick + 1;
    EXPECT_EQ(lefts[45], 12250);
    // The returning tick also gives the arrow Image1[1]'s picture again.
    EXPECT_EQ(arrow().picture(), form.Image1[1].picture());

    // With a step of 250 and inclusive columns 250 wide, 12180 - 20 * 250 = 7180 falls in a column
    // once, while 12250 - 20 * 250 = 7250 and the next step 7000 hit both of its ends.
    std::vector<platform::Twips> in_columns;
    std::copy_if(lefts.begin(), lefts.end(), std::back_inserter(in_columns), [](platform::Twips left) {
        return (left >= 7000 && left <= 7250) || (left >= 6000 && left <= 6250) || (left >= 5000 && left <= 5250);
    });
    EXPECT_EQ(in_columns, GetParam().in_columns);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Flights, FlightPath,
    ::testing::Values(
        FlightCase { "FirstFromTheDesignLeft", 0, 12180, { 7180, 6180, 5180 } },
        FlightCase { "LaterFromTheRestPosition", 1, 12250, { 7250, 7000, 6250, 6000, 5250, 5000 } }),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(ArrowFlightTest, AFlightEnds1840MillisecondsAfterTheClickAndTheArrowRestsUntilTheNextClick)
{
    form.click(form.Command1[3]);
    EXPECT_EQ(arrow().top(), 5500);

    // 1800 ms is 45 ticks of 40 ms, so the arrow stands at its last step 930 with the flight still
    // running; the 46th tick at 1840 ms ends it.
    advance(1800);
    EXPECT_EQ(arrow().left(), 930);
    EXPECT_EQ(form.Timer1.interval(), 40);

    advance(40);
    EXPECT_EQ(arrow().left(), 12250);
    EXPECT_EQ(form.Timer1.interval(), 0);

    advance(2000);
    EXPECT_EQ(arrow().left(), 12250);
    EXPECT_EQ(form.Label4.caption(), "50738") << "the accumulator moves only while the arrow flies";
}

TEST_F(ArrowFlightTest, PhaseAndAccumulatorAfterTheFirstAndSecondFlights)
{
    form.click(form.Command1[10]);
    fly_to_the_end();
    EXPECT_EQ(form.Label1.caption(), "1");
    // The same value the timed test reads after its single 1840 ms flight.
    EXPECT_EQ(form.Label4.caption(), "50738");

    form.click(form.Command1[10]);
    fly_to_the_end();
    EXPECT_EQ(form.Label4.caption(), "2777");
}

TEST_F(ArrowFlightTest, PhaseComesBackToOneAfterSixTicksAndAccumulatorWrapsAfterNinety)
{
    // No click comes first: ticks raised by hand move the phase and the accumulator from their
    // load values.
    tick_flight(6);
    EXPECT_EQ(form.Label1.caption(), "1");
    tick_flight(84);
    // After 90 ticks the accumulator reads 99270, and the 91st brings it down to 1674.
    EXPECT_EQ(form.Label4.caption(), "99270");
    tick_flight(1);
    EXPECT_EQ(form.Label4.caption(), "1674");
}

TEST_F(ArrowFlightTest, AClickDuringAFlightOnlyChangesTheRow)
{
    form.click(form.Command1[3]);
    tick_flight(10);
    // Ten steps from the design Left: 12180 - 10 * 250 = 9680.
    ASSERT_EQ(arrow().left(), 9680);

    form.click(form.Command1[7]);
    EXPECT_EQ(arrow().top(), 3500);
    EXPECT_EQ(arrow().left(), 9680) << "the flight is not restarted";
    EXPECT_EQ(form.Timer1.interval(), 40);

    // From 9680 the usual last step 930 takes (9680 - 930) / 250 = 35 steps, plus the returning
    // tick.
    EXPECT_EQ(fly_to_the_end().size(), 36u) << "the flight ends at the usual line";
    EXPECT_EQ(arrow().left(), 12250);
}

}
