#pragma once
// Writes a canvas as a one-frame GIF with a transparent colour index.
#include "canvas.h"
#include "colour.h"

#include <filesystem>

namespace art {

enum class ColourTable { global, local, both };

struct GifOptions {
    // Pixels at least half covered are blended over this colour and kept; the rest become the
    // transparent index. Choose the colour the picture stands on, so no halo shows at its edge.
    Rgb matte = palette::lawn;
    bool gif87a = false; // the header version; the transparent index is written either way
    bool interlaced = false;
    ColourTable table = ColourTable::global;
    // The logical screen and the frame's place in it; 0 means the frame's own size at (0, 0).
    int screen_width = 0;
    int screen_height = 0;
    int left = 0;
    int top = 0;
};

void write_gif(const Canvas& canvas, const std::filesystem::path& path, const GifOptions& options);

}
