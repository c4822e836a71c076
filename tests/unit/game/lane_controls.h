#pragma once

// The three lanes as the tests see them: each lane's controls and constants written out here, so
// the tests check the game's own lane table rather than reuse it.

#include "form/frmdelvano.h"
#include "platform/sound/speaker.h"

#include <string>
#include <vector>

namespace game::testing {

// clang-format off
struct LaneControls {
    const char* name;
    int balloon; // Image3(balloon), Label6(balloon)
    int piece;   // Image6(piece)
    platform::CommandButton form::Frmdelvano::*spawn_button;
    platform::CommandButton form::Frmdelvano::*check_button;
    platform::Twips column_start;
    platform::Twips column_end;
    platform::Tone tone;
    platform::Twips rise_step;

    platform::Image& balloon_in(form::Frmdelvano& form) const { return form.Image3[balloon]; }
    platform::Label& digit_in(form::Frmdelvano& form) const { return form.Label6[balloon]; }
    platform::Image& piece_in(form::Frmdelvano& form) const { return form.Image6[piece]; }
    platform::CommandButton& spawn_button_in(form::Frmdelvano& form) const { return form.*spawn_button; }
    platform::CommandButton& check_button_in(form::Frmdelvano& form) const { return form.*check_button; }
};
// clang-format on

inline const LaneControls kRightLane { "Right", 11, 0, &form::Frmdelvano::Command2, &form::Frmdelvano::Command6, 7000,
    7250, { 600, 500 }, 220 };
inline const LaneControls kMiddleLane { "Middle", 10, 2, &form::Frmdelvano::Command5, &form::Frmdelvano::Command7, 6000,
    6250, { 1000, 500 }, 150 };
inline const LaneControls kLeftLane { "Left", 12, 1, &form::Frmdelvano::Command4, &form::Frmdelvano::Command8, 5000,
    5250, { 700, 200 }, 80 };

// Logs `name` each time the button is clicked, then runs the button's own procedure.
inline void record_clicks(platform::CommandButton& button, std::vector<std::string>& log, std::string name)
{
    button.on_click = [procedure = button.on_click, &log, name] {
        log.push_back(name);
        procedure();
    };
}

inline const LaneControls* const kLanes[] = { &kRightLane, &kMiddleLane, &kLeftLane };

// Logs each lane's name when its spawn button is clicked.
inline void record_spawns(form::Frmdelvano& form, std::vector<std::string>& log)
{
    for (auto const* lane : kLanes)
        record_clicks(lane->spawn_button_in(form), log, lane->name);
}

// The design holder name of element `index` of a picture array: "Image9(3)".
inline std::string holder_name(const char* array, int index)
{
    return std::string(array) + "(" + std::to_string(index) + ")";
}

}
