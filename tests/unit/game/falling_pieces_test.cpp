// Falling pieces: every tick of Timer4 drops each visible piece 100 twips and shrinks it by 10;
// a piece at or below the bottom line is hidden, made 1330 high again, and its lane respawns.
#include "game_fixture.h"
#include "lane_controls.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::testing::GameTest;
using game::testing::kLeftLane;
using game::testing::kMiddleLane;
using game::testing::kRightLane;
using game::testing::LaneControls;

// Fixture that raises Timer4 by hand and logs each lane whose spawn button is pressed.
class FallingPiecesTest : public GameTest {
protected:
    FallingPiecesTest() { game::testing::record_spawns(form, spawns); }

    void fall(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            form.Timer4.raise_now();
    }

    // A pop as the hit test makes it: the piece shown in the balloon's place, the balloon parked.
    void drop(const LaneControls& lane, platform::Twips top, platform::Twips height)
    {
        lane.balloon_in(form).set_visible(false);
        lane.balloon_in(form).set_top(7000);
        lane.piece_in(form).set_top(top);
        lane.piece_in(form).set_height(height);
        lane.piece_in(form).set_visible(true);
    }

    std::vector<std::string> spawns;
};

struct FallCase {
    const char* name;
    const LaneControls* lane;
    platform::Twips top;
    platform::Twips height;
    int steps;
};

class Fall : public FallingPiecesTest, public ::testing::WithParamInterface<FallCase> { };

TEST_P(Fall, StepsDownUntilTheBottomLineAndEndsOnTheNextTickWithOneSpawn)
{
    LaneControls const& lane = *GetParam().lane;
    platform::Image& piece = lane.piece_in(form);
    drop(lane, GetParam().top, GetParam().height);

    for (int step = 1; step <= GetParam().steps; ++step) {
        fall(1);
        // Each step adds 100 to Top and takes 10 from Height.
        ASSERT_EQ(piece.top(), GetParam().top + 100.0f * static_cast<float>(step)) << "step " << step;
        ASSERT_EQ(piece.height(), GetParam().height - 10.0f * static_cast<float>(step)) << "step " << step;
        ASSERT_TRUE(piece.is_visible());
    }
    // Reaching 7500 does not end the fall; the next tick does.
    EXPECT_GE(piece.top(), 7500);
    EXPECT_TRUE(spawns.empty());
    platform::Twips const end_top = piece.top();

    fall(1);
    EXPECT_FALSE(piece.is_visible());
    // The ending tick hides the piece and resets its Height to 1330, whatever it had shrunk to.
    EXPECT_EQ(piece.height(), 1330);
    EXPECT_EQ(piece.top(), end_top) << "the piece stays where its fall ended";
    EXPECT_EQ(spawns, std::vector<std::string> { lane.name });
    EXPECT_TRUE(lane.balloon_in(form).is_visible());
    EXPECT_EQ(lane.balloon_in(form).top(), 7000);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Fall,
    ::testing::Values(
        FallCase { "FromTheStartLine", &kRightLane, 7000, 1215, 5 },
        FallCase { "FirstFallFromTheTopRow", &kRightLane, 2000, 1215, 55 },
        FallCase { "LaterFallFromTheTopRow", &kRightLane, 2000, 1330, 55 },
        FallCase { "FromBetweenRows", &kLeftLane, 5140, 1330, 24 },
        FallCase { "ExactlyAtTheBottomLine", &kMiddleLane, 7500, 1330, 0 }),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(FallingPiecesTest, APoppedLaneFallsFirstFromTheDesignHeightThenFromTheReset)
{
    platform::Image& piece = kRightLane.piece_in(form);
    // All three pieces start at the design Height 1215, not at the 1330 the reset uses.
    for (auto const* lane : { &kRightLane, &kMiddleLane, &kLeftLane })
        EXPECT_EQ(lane->piece_in(form).height(), 1215) << lane->name;

    // With the arrow at Left 7000, Top 7000 and the right balloon at the start line, one Timer3
    // tick pops the right lane from the bottom row.
    auto pop_from_the_bottom_row = [this, &piece] {
        kRightLane.balloon_in(form).set_top(7000);
        form.Image1[0].set_left(7000);
        form.Image1[0].set_top(7000);
        form.Timer3.raise_now();
        ASSERT_TRUE(piece.is_visible());
    };
    pop_from_the_bottom_row();
    EXPECT_EQ(piece.height(), 1215);
    // Five steps take Top from 7000 to 7500 and Height to 1215 - 5 * 10 = 1165; the sixth tick
    // ends the fall.
    fall(5);
    EXPECT_EQ(piece.height(), 1165);
    fall(1);
    EXPECT_EQ(spawns, std::vector<std::string> { "Right" });

    pop_from_the_bottom_row();
    // A pop does not set the Height, so the second piece falls from the reset 1330.
    EXPECT_EQ(piece.height(), 1330);
}

TEST_F(FallingPiecesTest, AHiddenPieceNeverMoves)
{
    platform::Image& piece = kLeftLane.piece_in(form);
    piece.set_top(3000);
    // A hidden piece keeps its Top and Height however many ticks run.
    fall(10);
    EXPECT_EQ(piece.top(), 3000);
    EXPECT_EQ(piece.height(), 1215);
    EXPECT_TRUE(spawns.empty());
}

TEST_F(FallingPiecesTest, PiecesEndingOnOneTickSpawnRightLeftMiddleFromTheSameCount)
{
    for (auto const* lane : { &kRightLane, &kMiddleLane, &kLeftLane })
        drop(*lane, 7500, 1300);
    // Pieces ending on one tick press the spawn buttons in the order right, left, middle.
    fall(1);
    EXPECT_EQ(spawns, (std::vector<std::string> { "Right", "Left", "Middle" }));
    // All drawn from the load's count 1.
    EXPECT_EQ(kRightLane.digit_in(form).caption(), "1");
    // The same draws as for rising balloons: 1 Mod 4 = 1, (1 Mod 3) + 4 = 5, (1 Mod 3) + 7 = 8.
    EXPECT_EQ(kLeftLane.digit_in(form).caption(), "5");
    EXPECT_EQ(kMiddleLane.digit_in(form).caption(), "8");
}

TEST_F(FallingPiecesTest, EveryTimer4TickOfTheRunningGameMovesTheFall)
{
    drop(kMiddleLane, 7000, 1330);
    // 500 ms brings five Timer4 ticks, 7000 + 5 * 100 = 7500, and the next 100 ms brings the
    // ending tick.
    advance(500);
    EXPECT_EQ(kMiddleLane.piece_in(form).top(), 7500);
    advance(100);
    EXPECT_FALSE(kMiddleLane.piece_in(form).is_visible());
    EXPECT_EQ(spawns, std::vector<std::string> { "Middle" });
}

}
