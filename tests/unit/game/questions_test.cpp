// Answer check and new question: a check button compares its lane's digit with the hidden answer
// Label5(1); a match presses Command9, which draws a flower kind from Label7 and a count from
// Label4, fills the flower bed and shows one more progress bush.
#include "game_fixture.h"
#include "lane_controls.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::testing::GameTest;
using game::testing::holder_name;
using game::testing::kLeftLane;
using game::testing::kMiddleLane;
using game::testing::kRightLane;
using game::testing::LaneControls;

class QuestionsTest : public GameTest {
protected:
    // What the player sees of the question: the hidden answer, the flower bed, the bushes.
    struct Question {
        std::string answer;
        std::vector<bool> flowers_shown;
        std::vector<std::string> flower_pictures;
        std::vector<bool> bushes_shown;
        friend bool operator==(const Question&, const Question&) = default;
    };

    Question question()
    {
        Question seen { form.Label5[1].caption(), {}, {}, {} };
        for (auto const& flower : form.Image5) {
            seen.flowers_shown.push_back(flower.is_visible());
            seen.flower_pictures.push_back(flower.picture().design_holder());
        }
        for (auto const& bush : form.Image8)
            seen.bushes_shown.push_back(bush.is_visible());
        return seen;
    }

    int bushes_shown()
    {
        int shown = 0;
        for (auto const& bush : form.Image8)
            shown += bush.is_visible() ? 1 : 0;
        return shown;
    }
};

struct CheckCase {
    const char* name;
    const LaneControls* lane;
    const char* digit;
    const char* answer;
    bool new_question;
};

class AnswerCheck : public QuestionsTest, public ::testing::WithParamInterface<CheckCase> { };

TEST_P(AnswerCheck, BringsANewQuestionOnlyWhenTheDigitIsTheAnswer)
{
    GetParam().lane->digit_in(form).set_caption(GetParam().digit);
    form.Label5[1].set_caption(GetParam().answer);
    Question const before = question();

    GetParam().lane->check_button_in(form).set_value(true);

    if (GetParam().new_question) {
        EXPECT_TRUE(form.Image8[0].is_visible());
    } else {
        EXPECT_EQ(question(), before) << "a wrong digit changes nothing";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lanes, AnswerCheck,
    ::testing::Values(
        CheckCase { "RightWrong", &kRightLane, "1", "5", false },
        CheckCase { "RightZeroNeverTheAnswer", &kRightLane, "0", "5", false },
        CheckCase { "RightRight", &kRightLane, "3", "3", true },
        CheckCase { "MiddleWrong", &kMiddleLane, "8", "5", false },
        CheckCase { "MiddleRight", &kMiddleLane, "8", "8", true },
        CheckCase { "LeftWrong", &kLeftLane, "4", "5", false },
        CheckCase { "LeftRight", &kLeftLane, "5", "5", true }),
    [](const auto& info) { return info.param.name; });
// clang-format on

struct DrawCase {
    const char* name;
    const char* accumulator;
    const char* tick_counter;
    int count;
    int kind;
};

class NewQuestion : public QuestionsTest, public ::testing::WithParamInterface<DrawCase> { };

TEST_P(NewQuestion, ShowsTheDrawnCountOfTheDrawnKind)
{
    form.Label4.set_caption(GetParam().accumulator);
    form.Label7.set_caption(GetParam().tick_counter);

    form.Command9.set_value(true);

    EXPECT_EQ(form.Label5[1].caption(), std::to_string(GetParam().count));
    for (int place = 0; place < 10; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(form.Image5[place].is_visible(), place < GetParam().count);
        EXPECT_EQ(form.Image5[place].picture().design_holder(), holder_name("Image9", GetParam().kind));
    }
    EXPECT_EQ(form.Label4.caption(), GetParam().accumulator);
    EXPECT_EQ(form.Label7.caption(), GetParam().tick_counter);
}

// Count (Label4 Mod 9) + 1, kind Label7 Mod 15.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Draws, NewQuestion,
    ::testing::Values(
        DrawCase { "OneFlowerFromTheDesignAccumulator", "0", "1", 1, 1 },
        DrawCase { "NineFlowers", "8", "29", 9, 14 },
        DrawCase { "FewerThanTheDesignFive", "2206", "15", 2, 0 },
        DrawCase { "LargestAccumulator", "99801", "2000000001", 1, 6 }),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(QuestionsTest, EachOfTheFirstFifteenQuestionsShowsOneMoreBushAndNoLaterOne)
{
    for (int asked = 1; asked <= 17; ++asked) {
        form.Command9.set_value(true);
        int const expected = std::min(asked, 15);
        ASSERT_EQ(bushes_shown(), expected) << "question " << asked;
        EXPECT_TRUE(form.Image8[expected - 1].is_visible()) << "lowest index first";
    }
    EXPECT_FALSE(form.Image8[15].is_visible());
}

TEST_F(QuestionsTest, ShootingTheLeftLanesFiveAnswersTheFirstQuestion)
{
    // At 4000 ms the shot from row 6500 reaches the left lane's column at 5120 ms, after 28 arrow
    // steps, when the left balloon has risen 25 times to Top 6220 (band 6120 to 6920). The right
    // and middle balloons stand far above that row when the arrow passes their columns.
    advance(4000);
    form.click(form.Command1[1]);
    advance(1200);

    EXPECT_EQ(speaker.tones(), std::vector<platform::Tone> { kLeftLane.tone });
    EXPECT_FALSE(kLeftLane.balloon_in(form).is_visible());
    EXPECT_TRUE(form.Image8[0].is_visible());
    // Drawn from Label4 after 28 writes, 30884: count 6; and from Label7 after 25 ticks, 51: kind 6.
    EXPECT_EQ(form.Label5[1].caption(), "6");
    EXPECT_EQ(form.Image5[0].picture().design_holder(), "Image9(6)");
    EXPECT_TRUE(form.Image5[5].is_visible());
    EXPECT_FALSE(form.Image5[6].is_visible());
}

}
