#pragma once

#include "game/roles.h"

#include <cstdint>

namespace game {

// Reading and writing the numbers in the captions of the holders (roles.h).

// A caption read as a 32-bit integer, halves to even.
std::int32_t caption_as_int32(const platform::Label& holder);
// A caption read as a float.
double caption_as_double(const platform::Label& holder);
// A caption read as a float and brought to a 32-bit integer.
std::int32_t caption_as_rounded_int32(const platform::Label& holder);
void write_caption(platform::Label& holder, std::int32_t value);
void write_caption(platform::Label& holder, double value);

}
