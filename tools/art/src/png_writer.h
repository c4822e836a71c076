#pragma once
// Writes a canvas as an 8-bit RGBA PNG (straight alpha).
#include "canvas.h"

#include <filesystem>

namespace art {

void write_png(const Canvas& canvas, const std::filesystem::path& path);

}
