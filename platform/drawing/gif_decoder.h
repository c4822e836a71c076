#pragma once

#include "platform/base/surface.h"

#include <cstddef>
#include <span>

namespace platform {

// Decodes the first image of a GIF file with giflib: the image alone at its own size (its place
// on the logical screen is not kept), as ARGB8888 when a graphic control extension before it
// names a transparent colour index, else as XRGB8888. A transparent pixel keeps the RGB of its
// palette entry with alpha 0; an index past the colour table is opaque white. Throws
// std::runtime_error with one line saying what is wrong with the file.
SurfacePtr decode_gif(std::span<const std::byte> file);

}
