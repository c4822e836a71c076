// Start-up and shutdown: what Load prepares before the window shows, the focus it opens with, and
// the two buttons that end the game.
#include "game_fixture.h"
#include "platform/window/offscreen_canvas.h"

#include <set>
#include <vector>

namespace {

using game::testing::GameTest;

// Load places each of the thirteen digit labels, indices 0 to 12, at one fixed offset from the
// balloon image of the same index: 200 right of its left edge and 70 below its top, in the form's
// units.
TEST_F(GameTest, LoadPutsEveryDigitLabelOnItsBalloon)
{
    for (int i = 0; i <= 12; ++i) {
        // The trace names the index, so a failure shows which label-balloon pair is out of place.
        SCOPED_TRACE(i);
        EXPECT_EQ(form.Label6[i].left(), form.Image3[i].left() + 200);
        EXPECT_EQ(form.Label6[i].top(), form.Image3[i].top() + 70);
    }
}

// Each lane is checked against templates picked by its digit. Label6(digit) supplies the colour
// and Image3(digit) the balloon picture. Image6(2·digit+4) supplies the falling piece: digit 1
// expects Image6(6), 8 expects Image6(20) and 5 expects Image6(14).
TEST_F(GameTest, FirstBalloonsCarryOneEightAndFiveDressedFromTheirTemplates)
{
    struct Lane {
        int balloon;
        const char* digit;
        int piece;
    };
    // The right, middle and left lanes' balloons, digits and falling pieces.
    for (auto const& lane : { Lane { 11, "1", 0 }, Lane { 10, "8", 2 }, Lane { 12, "5", 1 } }) {
        SCOPED_TRACE(lane.digit);
        // The captions are single digits, so stoi turns each one into the index of its template
        // label and images.
        int const digit = std::stoi(lane.digit);
        EXPECT_EQ(form.Label6[lane.balloon].caption(), lane.digit);
        EXPECT_EQ(form.Label6[lane.balloon].fore_color(), form.Label6[digit].fore_color());
        EXPECT_TRUE(form.Label6[lane.balloon].is_visible());
        EXPECT_TRUE(form.Image3[lane.balloon].is_visible());
        // Pictures are compared by the string design_holder() gives, built here for the middle
        // lane as "Image3(8)".
        EXPECT_EQ(form.Image3[lane.balloon].picture().design_holder(), "Image3(" + std::to_string(digit) + ")");
        EXPECT_EQ(form.Image6[lane.piece].picture().design_holder(), "Image6(" + std::to_string(2 * digit + 4) + ")");
        // The piece already carries its picture, but it stays hidden at start.
        EXPECT_FALSE(form.Image6[lane.piece].is_visible());
    }
    // After all three lanes have spawned, Label7 still reads "1", so spawning does not advance it.
    EXPECT_EQ(form.Label7.caption(), "1") << "the spawns read the tick counter and leave it";
}

TEST_F(GameTest, WindowOpensWithTheTopAimingButtonFocusedAndTheArrowLevelWithIt)
{
    ASSERT_TRUE(form.is_shown());
    // Focus opens on the top aiming button, index 10, not on the lowest index.
    EXPECT_EQ(form.focused_button(), &form.Command1[10]);
    EXPECT_EQ(form.Image1[0].top(), 2000);
    EXPECT_EQ(form.Image1[0].left(), 12180);
    // Exactly one of the eleven aiming buttons, index 10, has the first colour; the other ten
    // share the second.
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(form.Command1[i].back_color(), i == 10 ? 0x0000C000U : 0x00004000U) << i;
}

TEST_F(GameTest, AimingMovesTheArrowToTheFocusedRowAndHighlightsOnlyThatButton)
{
    // Each Down moves the focus one index lower, so two presses take it from Command1(10) to
    // Command1(8), and the arrow's top goes from 2000 to 3000.
    form.key_down(platform::Key::Down);
    form.key_down(platform::Key::Down);
    EXPECT_EQ(form.focused_button(), &form.Command1[8]);
    EXPECT_EQ(form.Image1[0].top(), 3000);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(form.Command1[i].back_color(), i == 8 ? 0x0000C000U : 0x00004000U) << i;
}

TEST_F(GameTest, FocusRunsDownTheColumnThenBackAndExitAndWrapsAround)
{
    std::vector<const platform::CommandButton*> visited;
    // The focus is recorded before each Tab, so the 14 entries hold the start and 13 moves. That
    // is eleven aiming buttons, then Command3 and Command10, and then back at Command1(10).
    for (int step = 0; step < 14; ++step) {
        visited.push_back(form.focused_button());
        form.key_down(platform::Key::Tab);
    }
    std::vector<const platform::CommandButton*> expected;
    for (int i = 10; i >= 0; --i)
        expected.push_back(&form.Command1[i]);
    expected.insert(expected.end(), { &form.Command3, &form.Command10, &form.Command1[10] });
    EXPECT_EQ(visited, expected);
}

TEST_F(GameTest, ExitAndBackEndTheProgramEvenWhileTheArrowFlies)
{
    // A member pointer picks which of the two ending buttons this pass clicks, so one body tests
    // both.
    for (auto ending_button : { &form::Frmdelvano::Command10, &form::Frmdelvano::Command3 }) {
        // Each pass builds its own clock, form and procedures, because a form that has ended stays
        // ended.
        platform::VirtualClock game_clock;
        form::Frmdelvano game_form { game_clock, typesetter };
        game::Procedures game_procedures { game_form, speaker };
        // load() runs after the procedures are built and before any click.
        game_form.load();
        game_form.click(game_form.Command1[3]);
        game_form.advance(game_clock, platform::Milliseconds(200));
        // ASSERT stops the pass here if the arrow is not in flight, so ending an idle game cannot
        // pass for ending a flying one.
        ASSERT_NE(game_form.Timer1.interval(), 0) << "the arrow flies";

        // .* applies the chosen member pointer to this pass's form.
        game_form.click(game_form.*ending_button);
        SCOPED_TRACE((game_form.*ending_button).name());
        EXPECT_FALSE(game_form.is_running());
        EXPECT_FALSE(game_form.next_due().has_value()) << "timers stop with the form";
    }
}

}

namespace {

// Every image of the form, shown or not.
std::vector<const platform::Image*> all_images(const form::Frmdelvano& form)
{
    // Image4 and Image7 are single images; the other seven names are arrays, flattened here in
    // order.
    std::vector<const platform::Image*> images { &form.Image4, &form.Image7 };
    for (auto const* array :
        { &form.Image1, &form.Image2, &form.Image3, &form.Image5, &form.Image6, &form.Image8, &form.Image9 })
        for (auto const& image : *array)
            images.push_back(&image);
    return images;
}

TEST_F(GameTest, TheFirstScreenDecodesOnlyThePicturesItShows)
{
    // As in a game just started: no picture decoded before the first screen is drawn.
    form.picture().bitmap()->release_pixels();
    // Every bitmap is released first, so any bitmap found decoded after the paint was decoded by
    // that paint.
    for (auto const* image : all_images(form))
        image->picture().bitmap()->release_pixels();
    platform::OffscreenCanvas canvas(form, typesetter);
    canvas.paint();

    // The form's own picture is counted as shown, beside the visible images.
    std::set<const platform::Bitmap*> shown { form.picture().bitmap() };
    for (auto const* image : all_images(form))
        if (image->is_visible())
            shown.insert(image->picture().bitmap());
    // The set holds distinct bitmaps, so images that share a bitmap count once toward the ten.
    EXPECT_EQ(shown.size(), 10U) << "the garden, tree, banner, clouds, shrub, arrow, flower and three balloons";
    for (auto const* image : all_images(form)) {
        SCOPED_TRACE(image->name());
        // Only images whose bitmap is not among the shown ones are checked, so a hidden image
        // sharing a bitmap with a visible one is exempt.
        if (!shown.contains(image->picture().bitmap()))
            EXPECT_FALSE(image->picture().bitmap()->is_decoded()) << "decoded, though the first screen does not show it";
    }
    // Small pictures stay decoded once shown; the large ones keep only their copy at the size shown.
    EXPECT_TRUE(form.Image5[0].picture().bitmap()->is_decoded());
    // Image3(11) is the right lane's balloon, visible from the start.
    EXPECT_TRUE(form.Image3[11].picture().bitmap()->is_decoded());
}

}
