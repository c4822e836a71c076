#pragma once

#include "form/frmdelvano.h"

#include <cstdint>

namespace game {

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

// A caption read as a 32-bit integer, halves to even.
std::int32_t caption_as_int32(const platform::Label& holder);
// A caption read as a float.
double caption_as_double(const platform::Label& holder);
// A caption read as a float and brought to a 32-bit integer.
std::int32_t caption_as_rounded_int32(const platform::Label& holder);
void write_caption(platform::Label& holder, std::int32_t value);
void write_caption(platform::Label& holder, double value);

}
