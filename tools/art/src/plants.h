#pragma once
// Parts of plants shared by the flowers, the bushes, the shrub, the tree and the garden: leaves,
// stems, thorns, rose heads, sunflower heads and masses of foliage, all lit from the upper left.
#include "colour.h"

#include <cairo.h>
#include <cstdint>

namespace art {

// A pointed leaf from its base at (x, y) along `angle` (radians, 0 = right).
void draw_leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb colour);
// A rose leaf: a stalk with three or five leaflets.
void draw_rose_leaf(cairo_t* cr, double x, double y, double length, double angle, Rgb colour, int leaflets = 3);
// A stem along a cubic curve, shaded across its width.
void draw_stem(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
    double width, Rgb colour = palette::stem);
void draw_thorn(cairo_t* cr, double x, double y, double angle, double size);
// A rose seen from above and a little in front; openness 0..1 from closed cup to wide open.
void draw_rose(cairo_t* cr, double cx, double cy, double radius, Rgb colour, std::uint64_t seed, double openness = 0.7);
// A closed rose bud with its green sepals, pointing along angle (radians, -pi/2 = up).
void draw_rosebud(cairo_t* cr, double cx, double cy, double size, Rgb colour, double angle);
void draw_sunflower(cairo_t* cr, double cx, double cy, double radius, std::uint64_t seed);
// A dense mass of small leaves filling the ellipse, darker to the lower right.
void draw_foliage(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, std::uint64_t seed,
    double leaf_size, int leaves);

}
