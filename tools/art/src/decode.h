#pragma once
// Reads a picture file (GIF frame, JPEG or PNG) back into a canvas, for the contact sheet.
#include "canvas.h"

#include <filesystem>

namespace art {

struct Decoded {
    Canvas canvas;
    int screen_width = 0; // GIF logical screen, else the picture's size
    int screen_height = 0;
};

Decoded decode_file(const std::filesystem::path& path);

}
