#pragma once
// Shared ways of colouring shapes: gradients that give volume, procedural texture, shadows.
#include "canvas.h"
#include "colour.h"

namespace art {

void set_colour(cairo_t* cr, Rgb c, double alpha = 1);
void add_stop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1);
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);

// Fills the current path as a rounded body lit from (light_x, light_y): pale there, `base`
// across the middle, darker towards the rim at `radius` from (cx, cy). Keeps the path.
void fill_ball(cairo_t* cr, double cx, double cy, double radius, double light_x, double light_y, Rgb base,
    double light = 1.45, double dark = 0.55);

// Fills the current path with a straight gradient from `from` at (x0,y0) to `to` at (x1,y1).
void fill_linear(cairo_t* cr, double x0, double y0, Rgb from, double x1, double y1, Rgb to);

// Varies the brightness of the drawn pixels by fractal noise: `amount` is the strength (0.1 is
// gentle), `scale` the size of the grain in pixels.
void add_texture(const Canvas& canvas, std::uint32_t seed, double scale, double amount);

// Blurs the whole canvas (three box passes of the given radius in pixels).
void blur(const Canvas& canvas, int radius);

// Draws `shape` (its coverage) as a dotted shadow in `colour` under the canvas's transparent
// pixels: every other pixel in a checkerboard, so the ground shows through between the dots.
void dotted_shadow(const Canvas& canvas, const Canvas& shape, Rgb colour);

}
