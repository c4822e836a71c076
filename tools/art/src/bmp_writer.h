#pragma once
// Writes a canvas as a Windows bitmap (.bmp) of 24 bits a pixel, uncompressed, with the 40-byte
// BITMAPINFOHEADER: the format NSIS's installer pages load (a 32-bit bitmap with a newer header
// does not show). A bitmap has no transparency: the canvas is laid on `matte` first.
#include "canvas.h"
#include "colour.h"

#include <filesystem>

namespace art {

void write_bmp(const Canvas& canvas, const std::filesystem::path& path, Rgb matte);

}
