#pragma once
// Writes a canvas as an 8-bit RGBA PNG (straight alpha).
#include "canvas.h"

#include <filesystem>
#include <vector>

namespace art {

void write_png(const Canvas& canvas, const std::filesystem::path& path);

// The same PNG file, as bytes in memory.
std::vector<unsigned char> encode_png(const Canvas& canvas);

}
