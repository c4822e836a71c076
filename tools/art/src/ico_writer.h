#pragma once
// Writes square canvases as one Windows icon file (.ico): a directory of the images, smallest
// first, each stored as a 32-bit RGBA PNG. Windows reads PNG images in icons from Vista on, and
// needs them for the 256-pixel one.
#include "canvas.h"

#include <filesystem>
#include <vector>

namespace art {

void write_ico(const std::vector<Canvas>& images, const std::filesystem::path& path);

}
