#pragma once
// Writes a drawing as SVG through cairo's SVG surface: `width` x `height` pixels with a viewBox
// of the same size, vector shapes and gradients only, nothing referred to outside the file, and
// the same bytes on every run.
#include <cairo.h>

#include <filesystem>
#include <functional>

namespace art {

void write_svg(const std::filesystem::path& path, int width, int height, const std::function<void(cairo_t*)>& draw);

}
