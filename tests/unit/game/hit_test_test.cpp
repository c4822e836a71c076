// Hit test: every tick of Timer3 compares the arrow's tip and row with each lane's column and the
// band around its balloon, and pops a lane that holds it: tone, balloon and digit hidden, the piece
// shown where the balloon was, the balloon parked at the start line, the answer checked.
#include "game_fixture.h"
#include "lane_controls.h"

#include <string>
#include <vector>

namespace {

using game::testing::GameTest;
using game::testing::kLeftLane;
using game::testing::kMiddleLane;
using game::testing::kRightLane;
using game::testing::LaneControls;
using platform::Tone;

class HitTestTest : public GameTest {
protected:
    HitTestTest()
    {
        for (auto const* lane : { &kRightLane, &kMiddleLane, &kLeftLane }) {
            platform::Label& digit = lane->digit_in(form);
            platform::CommandButton& check = lane->check_button_in(form);
            // The digit that the answer check sees when it is pressed, then the check itself.
            check.on_click = [this, lane, &digit, answer_check = check.on_click] {
                checks.push_back(std::string(lane->name) + " " + digit.caption());
                answer_check();
            };
        }
    }

    void place_arrow(platform::Twips left, platform::Twips top)
    {
        form.Image1[0].set_left(left);
        form.Image1[0].set_top(top);
    }
    void run_hit_test() { form.Timer3.raise_now(); }

    std::vector<std::string> checks;
};

struct WindowCase {
    const char* name;
    const LaneControls* lane;
    platform::Twips balloon_top;
    platform::Twips arrow_left;
    platform::Twips arrow_top;
    bool hit;
};

class HitWindow : public HitTestTest, public ::testing::WithParamInterface<WindowCase> { };

TEST_P(HitWindow, PopsTheLaneOnlyWhenBothColumnAndBandHoldTheArrow)
{
    LaneControls const& lane = *GetParam().lane;
    platform::Image& balloon = lane.balloon_in(form);
    platform::Image& piece = lane.piece_in(form);
    balloon.set_top(GetParam().balloon_top);
    std::string const digit = lane.digit_in(form).caption();
    place_arrow(GetParam().arrow_left, GetParam().arrow_top);

    run_hit_test();

    if (!GetParam().hit) {
        EXPECT_TRUE(speaker.tones().empty());
        EXPECT_TRUE(balloon.is_visible());
        EXPECT_EQ(balloon.top(), GetParam().balloon_top);
        EXPECT_FALSE(piece.is_visible());
        EXPECT_TRUE(checks.empty());
        return;
    }
    EXPECT_EQ(speaker.tones(), std::vector<Tone> { lane.tone });
    EXPECT_FALSE(balloon.is_visible());
    EXPECT_FALSE(lane.digit_in(form).is_visible());
    EXPECT_EQ(lane.digit_in(form).caption(), digit);
    EXPECT_TRUE(piece.is_visible());
    EXPECT_EQ(piece.left(), balloon.left());
    EXPECT_EQ(piece.top(), GetParam().balloon_top);
    EXPECT_EQ(balloon.top(), 7000) << "parked at the start line";
    EXPECT_EQ(checks, std::vector<std::string> { std::string(lane.name) + " " + digit });
    EXPECT_EQ(form.Image1[0].left(), GetParam().arrow_left) << "a hit does not move the arrow";
}

// Band ends: a balloon at 5100 is hit from row 5000 (its Top - 100), one at 4300 from row 5000
// (its Top + 700).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, HitWindow,
    ::testing::Values(
        WindowCase { "RightColumnStartAndBandTop", &kRightLane, 5100, 7000, 5000, true },
        WindowCase { "RightColumnEndAndBandBottom", &kRightLane, 4300, 7250, 5000, true },
        WindowCase { "RightPastColumnStart", &kRightLane, 5100, 6999, 5000, false },
        WindowCase { "RightBeforeColumnEnd", &kRightLane, 5100, 7251, 5000, false },
        WindowCase { "RightAboveBand", &kRightLane, 5100, 7000, 4999, false },
        WindowCase { "RightBelowBand", &kRightLane, 4300, 7000, 5001, false },
        WindowCase { "MiddleColumnStart", &kMiddleLane, 5100, 6000, 5000, true },
        WindowCase { "MiddleColumnEnd", &kMiddleLane, 4300, 6250, 5000, true },
        WindowCase { "MiddlePastColumnStart", &kMiddleLane, 5100, 5999, 5000, false },
        WindowCase { "MiddleBeforeColumnEnd", &kMiddleLane, 5100, 6251, 5000, false },
        WindowCase { "LeftColumnStart", &kLeftLane, 5100, 5000, 5000, true },
        WindowCase { "LeftColumnEnd", &kLeftLane, 4300, 5250, 5000, true },
        WindowCase { "LeftPastColumnStart", &kLeftLane, 5100, 4999, 5000, false },
        WindowCase { "LeftBeforeColumnEnd", &kLeftLane, 5100, 5251, 5000, false },
        WindowCase { "DesignTopBelowTheBottomRow", &kRightLane, 8220, 7000, 7000, false },
        WindowCase { "StartLineFromTheBottomRow", &kRightLane, 7000, 7000, 7000, true }),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(HitTestTest, NothingPopsWhileTheArrowRests)
{
    // The balloons rise through the arrow's row, at the design Left and at the rest position.
    for (platform::Twips const rest_left : { 12180.0f, 12250.0f }) {
        SCOPED_TRACE(rest_left);
        form.Image1[0].set_left(rest_left);
        advance(20000);
        EXPECT_TRUE(speaker.tones().empty());
        EXPECT_TRUE(checks.empty());
    }
}

TEST_F(HitTestTest, TheArrowFliesOnAfterAHitAndPopsALaterLane)
{
    kRightLane.balloon_in(form).set_top(5000);
    kLeftLane.balloon_in(form).set_top(5000);
    form.click(form.Command1[4]); // row 5000
    form.Image1[0].set_left(12250);
    while (form.Timer1.interval() != 0) {
        form.Timer1.raise_now();
        run_hit_test();
    }
    // The right lane's parked balloon at 7000 is out of row 5000 when the arrow reaches 7000.
    EXPECT_EQ(speaker.tones(), (std::vector<Tone> { kRightLane.tone, kLeftLane.tone }));
    EXPECT_EQ(checks, (std::vector<std::string> { "Right 1", "Left 5" }));
    EXPECT_TRUE(kMiddleLane.balloon_in(form).is_visible());
}

TEST_F(HitTestTest, AParkedBalloonIsPoppedAgainFromTheBottomRow)
{
    platform::Image& piece = kRightLane.piece_in(form);
    kRightLane.balloon_in(form).set_top(7000);
    place_arrow(7500, 7000);

    form.Timer1.raise_now(); // to 7250
    run_hit_test();
    form.Timer4.raise_now(); // the piece falls one step
    ASSERT_EQ(piece.top(), 7100);
    ASSERT_EQ(piece.height(), 1205);
    form.Timer1.raise_now(); // to 7000
    run_hit_test();

    EXPECT_EQ(speaker.tones(), (std::vector<Tone> { kRightLane.tone, kRightLane.tone }));
    EXPECT_EQ(checks, (std::vector<std::string> { "Right 1", "Right 1" }));
    EXPECT_EQ(piece.top(), 7000);
    EXPECT_EQ(piece.height(), 1205) << "the piece keeps the height it has shrunk to";
    EXPECT_FALSE(kRightLane.balloon_in(form).is_visible());
}

}
