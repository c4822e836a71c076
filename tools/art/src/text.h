#pragma once
// Shaped text through pango (HarfBuzz underneath), so Arabic is joined and runs right to left.
#include "canvas.h"
#include "colour.h"

#include <string>

namespace art {

struct TextStyle {
    std::string font = "Noto Sans Arabic UI Bold 20"; // a pango font description
    Rgb colour{1, 1, 1};
    double outline = 0; // width of a dark outline drawn under the text, 0 for none
    Rgb outline_colour{0, 0, 0};
};

// Draws `text` centred on (cx, cy) in the current user space. Fails when the font's family is
// missing, rather than drawing in some other face.
void draw_text_centred(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);

// The size of `text` in pixels of user space.
void measure_text(cairo_t* cr, const std::string& text, const TextStyle& style, double& width, double& height);

}
