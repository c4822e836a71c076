#pragma once

#include <SDL_surface.h>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A surface as a PNG file, written with libpng: 8-bit RGB, or RGBA when the surface has alpha.
// Throws std::runtime_error with one line saying what went wrong.
std::vector<std::byte> encode_png(SDL_Surface* surface);

// Writes encode_png's file to `path` (UTF-8). Throws std::runtime_error naming the path.
void save_png(SDL_Surface* surface, const std::string& path);

}
