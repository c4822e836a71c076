#pragma once

#include "platform/base/surface.h"
#include "platform/base/units.h"
#include "platform/drawing/bitmap.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace platform {

// The size a picture file (JPEG, GIF, PNG) decodes to, read from its header: a GIF's first frame,
// not its logical screen. Throws std::runtime_error naming `what` when the header gives no size.
PixelSize picture_file_size(std::span<const std::byte> file, const std::string& what);

// Decodes a whole picture file (JPEG, GIF, PNG) from memory now. A GIF shows its frame alone at the
// frame's size, its transparent colour as transparent. Throws std::runtime_error naming `what`
// when the bytes cannot be decoded.
std::shared_ptr<const Bitmap> decode_picture(std::span<const std::byte> bytes, const std::string& what);

// The pixels of a whole picture file, decoded now, as decode_picture gives them. Throws
// std::runtime_error naming `what` when the bytes cannot be decoded.
SurfacePtr decode_picture_pixels(std::span<const std::byte> bytes, const std::string& what);

}
