#pragma once

#include "platform/base/surface.h"

#include <cstddef>
#include <span>

namespace platform {

// Decodes a PNG file with libpng's low-level reader: 16-bit channels cut to 8, palettes, low
// bit depths and grey widened to RGB, a tRNS chunk turned into alpha; no gamma or colour-profile
// correction (the stored values are the pixels). ARGB8888 when the file has alpha or a tRNS chunk,
// else XRGB8888. Throws std::runtime_error with one line saying what is wrong with the file.
SurfacePtr decode_png(std::span<const std::byte> file);

}
