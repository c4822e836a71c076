#pragma once
// Writes a canvas as a baseline JFIF JPEG: three components, chroma subsampled 2x2.
#include "canvas.h"

#include <filesystem>

namespace art {

void write_jpeg(const Canvas& canvas, const std::filesystem::path& path, int quality, int dots_per_inch);

}
