#pragma once

#include "form/frmdelvano.h"

namespace game {

// The controls the game's procedures use, named for what they do in the game. This is the one
// place that binds them to the form's controls; the form keeps its design names.

// The hidden labels whose captions hold the game's numbers and whose BackColor holds its two
// colours. No procedure keeps a number of its own: every use reads the caption anew and every
// change writes it back, which raises the label's Change.
struct Holders {
    explicit Holders(form::Frmdelvano& form)
        : tick_counter(form.Label7)
        , step_phase(form.Label1)
        , accumulator(form.Label4)
        , answer(form.Label5[1])
        , highlight_colour(form.Label2)
        , normal_colour(form.Label3)
    {
    }

    platform::Label& tick_counter;
    platform::Label& step_phase;
    platform::Label& accumulator;
    platform::Label& answer;
    platform::Label& highlight_colour;
    platform::Label& normal_colour;
};

// What the procedures move and click in one lane: its balloon, the digit on it, the piece that falls
// when it pops, and the hidden buttons that bring its next balloon and check its popped digit.
struct LaneRoles {
    platform::Image& balloon;
    platform::Label& digit;
    platform::Image& falling_piece;
    platform::CommandButton& spawn_button;
    platform::CommandButton& check_button;
};

struct Roles {
    explicit Roles(form::Frmdelvano& form)
        : arrow(form.Image1[0])
        , arrow_source(form.Image1[1])
        , aiming_buttons(form.Command1)
        , flight_timer(form.Timer1)
        , rise_timer(form.Timer2)
        , hit_timer(form.Timer3)
        , fall_timer(form.Timer4)
        , balloons(form.Image3)
        , balloon_digits(form.Label6)
        , pieces(form.Image6)
        , right_lane { form.Image3[11], form.Label6[11], form.Image6[0], form.Command2, form.Command6 }
        , middle_lane { form.Image3[10], form.Label6[10], form.Image6[2], form.Command5, form.Command7 }
        , left_lane { form.Image3[12], form.Label6[12], form.Image6[1], form.Command4, form.Command8 }
        , new_question_button(form.Command9)
        , flower_bed(form.Image5)
        , flower_kinds(form.Image9)
        , progress_bushes(form.Image8)
        , exit_button(form.Command10)
        , back_button(form.Command3)
    {
    }

    // The red arrow, and the hidden image whose picture it takes on every step.
    platform::Image& arrow;
    platform::Image& arrow_source;
    // The aiming column: button i gets the focus to put the arrow on its row, and a click shoots.
    platform::ControlArray<platform::CommandButton>& aiming_buttons;
    // The arrow's flight, the balloons' rise, the hit test, the falling pieces.
    platform::Timer& flight_timer;
    platform::Timer& rise_timer;
    platform::Timer& hit_timer;
    platform::Timer& fall_timer;
    // Every balloon and the digit label on it, under the same index: (0) to (9) are the templates a
    // new balloon is dressed from, one a digit; (10) to (12) rise in the lanes.
    platform::ControlArray<platform::Image>& balloons;
    platform::ControlArray<platform::Label>& balloon_digits;
    // (0) to (2) fall in the lanes; (2a + 4) is the template of digit a's piece.
    platform::ControlArray<platform::Image>& pieces;
    LaneRoles right_lane;
    LaneRoles middle_lane;
    LaneRoles left_lane;
    // The hidden button whose Click asks a new question: it fills the flower bed with a kind of
    // flower, and shows one more of the bushes that count the questions answered.
    platform::CommandButton& new_question_button;
    platform::ControlArray<platform::Image>& flower_bed;
    platform::ControlArray<platform::Image>& flower_kinds;
    platform::ControlArray<platform::Image>& progress_bushes;
    // "خروج" ends the program at once; "رجوع" unloads the only form, which ends it too.
    platform::CommandButton& exit_button;
    platform::CommandButton& back_button;
};

}
