#pragma once

#include "platform/base/surface.h"

#include <cstddef>
#include <span>

namespace platform {

// Decodes a JPEG file (grey or YCbCr) with libjpeg-turbo into an XRGB8888 surface, with the
// library's exact settings: the accurate integer DCT and smooth chroma upsampling, the same pixels
// on every build of it, with or without SIMD. Damaged data, including a file that ends early,
// is an error, not a grey patch. Throws std::runtime_error with one line saying what is wrong.
SurfacePtr decode_jpeg(std::span<const std::byte> file);

}
