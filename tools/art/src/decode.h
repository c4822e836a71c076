#pragma once
// Reads a picture file (GIF frame, JPEG, PNG, or the PNG images of a Windows icon) back into a
// canvas, for the contact sheet.
#include "canvas.h"

#include <filesystem>
#include <string>

namespace art {

struct Decoded {
    Canvas canvas;
    int screen_width = 0; // GIF logical screen, else the picture's size
    int screen_height = 0;
    std::string sizes; // a Windows icon: the sizes of its images, shown side by side in `canvas`
};

Decoded decode_file(const std::filesystem::path& path);

}
