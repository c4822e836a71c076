// The program's icon: a blue balloon carrying a 5 rises over a rounded garden-green tile while
// the red arrow flies left beneath it, a sunflower at its side. One drawing serves every size and
// every file: drawn for a small size it leaves out the fine details and puts its edges on whole
// pixels, so that it stays crisp down to 16 pixels.
#include "pictures.h"

#include "plants.h"
#include "shading.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// The drawing is laid out on a 256 x 256 design square; `unit` is how many design units one
// pixel of the target covers.
struct Grid {
    double unit;
    // To the nearest pixel boundary, and to the nearest pixel centre.
    double edge(double v) const { return std::round(v / unit) * unit; }
    double centre(double v) const { return (std::floor(v / unit) + 0.5) * unit; }
    // A stroke or a band of whole pixels, at least one.
    double pixels(double w) const { return std::max(1.0, std::round(w / unit)) * unit; }
    // Where to centre a band of whole pixels `width` wide near `v`, so both its edges fall on
    // pixel edges.
    double band(double v, double width) const { return std::lround(width / unit) % 2 ? centre(v) : edge(v); }
};

enum class Detail {
    tiny, // below 32 pixels: flat shapes on whole pixels, no sunflower
    small, // 32 pixels: shapes lightly shaded, a plain sunflower
    full, // 48 pixels and up, and the scalable file
};

const Rgb tile_light = rgb8(146, 204, 84);
const Rgb tile_dark = rgb8(58, 124, 40);
const Rgb tile_rim = rgb8(30, 78, 28);
const Rgb balloon_blue = rgb8(28, 86, 214);
const Rgb balloon_rim = rgb8(12, 38, 110);
const Rgb arrow_body = rgb8(222, 24, 24);
const Rgb arrow_light = rgb8(255, 96, 84);
const Rgb arrow_dark = rgb8(150, 0, 0);
const Rgb arrow_rim = rgb8(96, 0, 0);

void rounded_square(cairo_t* cr, double x0, double y0, double x1, double y1, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

struct Tile {
    double x0, x1, radius; // the same from left to right as from top to bottom
};

Tile tile_of(const Grid& g, Detail detail)
{
    const double margin = detail == Detail::tiny ? 0 : g.edge(8);
    return {margin, 256 - margin, detail == Detail::tiny ? g.unit * 3 : 46};
}

// The tile: the garden's green, lighter at the top, with a low lawn rising at the bottom.
void draw_tile(cairo_t* cr, const Grid& g, Detail detail)
{
    const auto [x0, x1, radius] = tile_of(g, detail);
    rounded_square(cr, x0, x0, x1, x1, radius);
    fill_linear(cr, 0, x0, tile_light, 0, x1, tile_dark);
    if (detail != Detail::tiny) {
        cairo_save(cr);
        cairo_clip(cr);
        // The lawn in front: a gentle hill across the lower part.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 176);
        cairo_curve_to(cr, 70, 150, 170, 150, 256, 182);
        cairo_line_to(cr, 256, 256);
        cairo_line_to(cr, 0, 256);
        cairo_close_path(cr);
        fill_linear(cr, 0, 150, rgb8(120, 184, 62), 0, 256, rgb8(48, 108, 34));
        cairo_new_path(cr);
        if (detail == Detail::full) {
            // A light edge along the top of the tile, as if lit from above.
            rounded_square(cr, x0 + 3, x0 + 3, x1 - 3, x1 - 3, radius - 3);
            set_colour(cr, {1, 1, 1}, 0.28);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    cairo_new_path(cr);
}

// The tile's rim, drawn over everything: a whole pixel wide inside the tile's edge, so the tile
// stands out on light panels and dark ones alike, and whatever reaches the edge ends under it.
void draw_tile_rim(cairo_t* cr, const Grid& g, Detail detail)
{
    const auto [x0, x1, radius] = tile_of(g, detail);
    const double rim = detail == Detail::full ? std::max(g.unit, 3.0) : g.unit;
    rounded_square(cr, x0 + rim / 2, x0 + rim / 2, x1 - rim / 2, x1 - rim / 2, radius - rim / 2);
    set_colour(cr, tile_rim, detail == Detail::tiny ? 0.9 : 0.8);
    cairo_set_line_width(cr, rim);
    cairo_stroke(cr);
}

// The 5 in a box, drawn as a white stroke `stroke` wide over a dark one `outline` wider on
// each side. Blocky (straight strokes on whole pixels of `pixel` units, meeting at right angles)
// when `pixel` is given, else with a round bowl.
void draw_five(cairo_t* cr, double x0, double y0, double w, double h, double stroke, double outline, double pixel = 0)
{
    const double s = stroke / 2;
    cairo_new_path(cr);
    if (pixel > 0) {
        // Top bar, left stem, middle bar, right stem, bottom bar: the middle bar a row above the
        // middle when it cannot stand in it, as a 5 is drawn.
        const double mid = y0 + std::floor((h - stroke) / 2 / pixel) * pixel + s;
        cairo_move_to(cr, x0 + w - s, y0 + s);
        cairo_line_to(cr, x0 + s, y0 + s);
        cairo_line_to(cr, x0 + s, mid);
        cairo_line_to(cr, x0 + w - s, mid);
        cairo_line_to(cr, x0 + w - s, y0 + h - s);
        cairo_line_to(cr, x0 + s, y0 + h - s);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    } else {
        cairo_move_to(cr, x0 + w * 0.9, y0 + s);
        cairo_line_to(cr, x0 + w * 0.2, y0 + s);
        cairo_line_to(cr, x0 + w * 0.13, y0 + h * 0.47);
        cairo_curve_to(cr, x0 + w * 0.28, y0 + h * 0.39, x0 + w * 0.42, y0 + h * 0.37, x0 + w * 0.52, y0 + h * 0.37);
        cairo_curve_to(cr, x0 + w * 0.82, y0 + h * 0.37, x0 + w - s, y0 + h * 0.52, x0 + w - s, y0 + h * 0.68);
        cairo_curve_to(cr, x0 + w - s, y0 + h * 0.88, x0 + w * 0.76, y0 + h - s, x0 + w * 0.47, y0 + h - s);
        cairo_curve_to(cr, x0 + w * 0.3, y0 + h - s, x0 + w * 0.14, y0 + h * 0.95, x0 + s * 0.8, y0 + h * 0.84);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    }
    if (outline > 0) {
        set_colour(cr, balloon_rim);
        cairo_set_line_width(cr, stroke + 2 * outline);
        cairo_stroke_preserve(cr);
    }
    set_colour(cr, {1, 1, 1});
    cairo_set_line_width(cr, stroke);
    cairo_stroke(cr);
}

struct BalloonPlace {
    double cx, top, rx, ry; // the body, as the game's balloons: round top, narrowing to the knot
};

void draw_icon_balloon(cairo_t* cr, const Grid& g, Detail detail, const BalloonPlace& b)
{
    const double bottom = b.top + 2 * b.ry;
    if (detail == Detail::full) {
        // The string, swaying down behind the lawn's edge.
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx, bottom + 8);
        cairo_curve_to(cr, b.cx + 10, bottom + 24, b.cx - 8, bottom + 40, b.cx + 4, bottom + 60);
        set_colour(cr, rgb8(60, 60, 60));
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // A shadow: the same body, shifted down and right.
        balloon_body_path(cr, b.cx + 7, b.top + 8, b.rx, b.ry);
        set_colour(cr, rgb8(10, 40, 10), 0.22);
        cairo_fill(cr);
    }
    // The knot.
    const double knot = detail == Detail::tiny ? g.unit : std::max(g.unit, b.rx * 0.16);
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx - knot * 0.5, bottom - knot * 0.4);
    cairo_line_to(cr, b.cx + knot * 0.5, bottom - knot * 0.4);
    cairo_line_to(cr, b.cx + knot, bottom + knot);
    cairo_line_to(cr, b.cx - knot, bottom + knot);
    cairo_close_path(cr);
    set_colour(cr, shade(balloon_blue, 0.7));
    cairo_fill(cr);

    balloon_body_path(cr, b.cx, b.top, b.rx, b.ry);
    if (detail == Detail::tiny) {
        set_colour(cr, balloon_blue);
        cairo_fill(cr);
        // The shine: a pale pixel wide, two high, on the upper left shoulder.
        const double x = g.edge(b.cx - b.rx * 0.8), y = g.edge(b.top + b.ry * 0.35);
        cairo_rectangle(cr, x, y, g.unit, 2 * g.unit);
        set_colour(cr, mix(balloon_blue, {1, 1, 1}, 0.55));
        cairo_fill(cr);
    } else {
        fill_ball(cr, b.cx, b.top + b.ry * 1.05, b.ry * 1.15, b.cx - b.rx * 0.45, b.top + b.ry * 0.45, balloon_blue, 1.5, 0.55);
        set_colour(cr, balloon_rim);
        cairo_set_line_width(cr, detail == Detail::full ? 3 : g.unit);
        cairo_stroke(cr);
        // The shine on the upper left, clear of the digit.
        ellipse_path(cr, b.cx - b.rx * 0.62, b.top + b.ry * 0.42, b.rx * 0.12, b.ry * 0.2, 0.45);
        set_colour(cr, {1, 1, 1}, 0.85);
        cairo_fill(cr);
    }
}

// The arrow pointing left, its tip at (tip, y), `length` long, its shaft `shaft` thick, its head
// `head` long and `head_half` high on each side of the middle, its feathers likewise. At full
// detail shaded, outlined and casting a shadow; otherwise flat, so that a shaft placed on whole
// pixels stays sharp.
void draw_icon_arrow(cairo_t* cr, Detail detail, double tip, double y, double length, double shaft, double head,
    double head_half, double feather, double feather_half)
{
    const double tail = tip + length;
    const bool flat = detail != Detail::full;
    const double rim = 2.5;
    auto fill = [&](Rgb top, Rgb bottom, double y0, double y1) {
        if (flat) {
            set_colour(cr, top);
            cairo_fill(cr);
            return;
        }
        fill_linear(cr, 0, y0, top, 0, y1, bottom);
        set_colour(cr, arrow_rim);
        cairo_set_line_width(cr, rim);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    if (!flat) {
        // Its shadow on the lawn.
        cairo_rectangle(cr, tip + 8, y + 10, length - 8, shaft * 0.8);
        set_colour(cr, rgb8(10, 40, 10), 0.2);
        cairo_fill(cr);
    }
    // Fletching with a notched tail.
    cairo_new_path(cr);
    cairo_move_to(cr, tail - feather * 1.3, y);
    cairo_line_to(cr, tail - feather * 0.7, y - feather_half);
    cairo_line_to(cr, tail, y - feather_half);
    cairo_line_to(cr, tail - feather * 0.4, y);
    cairo_line_to(cr, tail, y + feather_half);
    cairo_line_to(cr, tail - feather * 0.7, y + feather_half);
    cairo_close_path(cr);
    fill(flat ? arrow_body : shade(arrow_body, 1.25), shade(arrow_body, 0.55), y - feather_half, y + feather_half);
    // Shaft.
    cairo_rectangle(cr, tip + head * 0.8, y - shaft / 2, length - head * 0.8 - feather * 0.5, shaft);
    fill(flat ? arrow_body : shade(arrow_body, 1.3), shade(arrow_body, 0.6), y - shaft / 2, y + shaft / 2);
    // Bevelled head: a lit upper facet and a shaded lower one.
    cairo_move_to(cr, tip, y);
    cairo_line_to(cr, tip + head * 1.2, y - head_half);
    cairo_line_to(cr, tip + head, y);
    cairo_line_to(cr, tip + head * 1.2, y + head_half);
    cairo_close_path(cr);
    if (!flat) {
        set_colour(cr, arrow_rim);
        cairo_set_line_width(cr, rim);
        cairo_stroke_preserve(cr);
    }
    set_colour(cr, arrow_dark);
    cairo_fill(cr);
    cairo_move_to(cr, tip, y);
    cairo_line_to(cr, tip + head * 1.2, y - head_half);
    cairo_line_to(cr, tip + head, y);
    cairo_close_path(cr);
    set_colour(cr, arrow_light);
    cairo_fill(cr);
}

// The arrow in whole pixels of `unit` design units, for the smallest sizes: a shaft `shaft`
// high, centred on `y`, from the tip's column at `tip` for `length`; a head `head` long that
// widens by a row on each side per column and holds its width on its last column, lit above and
// shaded below; and two feathers slanting back from the shaft over the last `feather`,
// `feather_rows` rows each.
void draw_pixel_arrow(cairo_t* cr, double unit, double tip, double y, double length, double shaft, double head,
    double feather, double feather_rows)
{
    const double top = y - shaft / 2, tail = tip + length;
    cairo_rectangle(cr, tip, top, length, shaft);
    set_colour(cr, arrow_body);
    cairo_fill(cr);
    const int head_columns = static_cast<int>(std::lround(head / unit));
    for (int c = 1; c <= head_columns; ++c) {
        const int rows = std::min(c, head_columns - 1);
        cairo_rectangle(cr, tip + c * unit, top - rows * unit, unit, rows * unit);
        set_colour(cr, shade(arrow_body, 1.12));
        cairo_fill(cr);
        cairo_rectangle(cr, tip + c * unit, top + shaft, unit, rows * unit);
        set_colour(cr, arrow_dark);
        cairo_fill(cr);
    }
    const double run = feather - feather_rows + unit;
    for (int r = 1; r <= std::lround(feather_rows / unit); ++r) {
        const double x = tail - feather + (r - 1) * unit;
        cairo_rectangle(cr, x, top - r * unit, run, unit);
        set_colour(cr, arrow_body);
        cairo_fill(cr);
        cairo_rectangle(cr, x, top + shaft + (r - 1) * unit, run, unit);
        set_colour(cr, shade(arrow_body, 0.75));
        cairo_fill(cr);
    }
}

// A sunflower head: the game's own on its stem down to `ground` at full detail, a plain ring of
// petals at 32 pixels.
void draw_icon_sunflower(cairo_t* cr, Detail detail, double cx, double cy, double r, double ground)
{
    if (detail == Detail::full) {
        draw_stem(cr, cx, cy + r * 0.5, cx + r * 0.15, cy + r * 1.3, cx - r * 0.1, cy + r * 2, cx + r * 0.05, ground, r * 0.2);
        draw_leaf(cr, cx + r * 0.02, cy + r * 1.45, r * 1.05, r * 0.5, 3.6, rgb8(40, 132, 36));
        draw_sunflower(cr, cx, cy, r, 5);
        return;
    }
    for (int i = 0; i < 10; ++i) {
        double a = i * 2 * M_PI / 10;
        ellipse_path(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.42, r * 0.2, a);
    }
    set_colour(cr, rgb8(250, 196, 24));
    cairo_fill(cr);
    ellipse_path(cr, cx, cy, r * 0.42, r * 0.42);
    set_colour(cr, rgb8(100, 54, 18));
    cairo_fill(cr);
}

// Where the parts stand below 32 pixels, in pixels of the size each row is for: placed by hand
// so that every straight edge falls on a pixel edge and the digit's strokes are whole pixels.
// A size between rows scales the row below it.
struct TinyLayout {
    int pixels;
    double balloon_cx, balloon_top, balloon_rx, balloon_ry;
    double digit_x, digit_y, digit_width, digit_height, digit_stroke;
    double arrow_tip, arrow_y, arrow_length, shaft, head, feather, feather_rows;
};

const TinyLayout tiny_layouts[] = {
    {16, 8.5, 1, 5.5, 5, 7, 3, 3, 5, 1, 1, 12.5, 13, 1, 3, 3, 2},
    {22, 11, 1, 7, 7.5, 8, 4, 6, 9, 2, 1, 17, 19, 2, 4, 4, 2},
    {24, 12, 1, 8, 8, 9, 4, 6, 9, 2, 2, 19, 20, 2, 4, 4, 2},
};

}

void draw_icon(cairo_t* cr, int pixels)
{
    const Detail detail = pixels < 32 ? Detail::tiny : pixels < 48 ? Detail::small : Detail::full;
    const Grid g{256.0 / pixels};
    cairo_save(cr);
    cairo_scale(cr, pixels / 256.0, pixels / 256.0);
    draw_tile(cr, g, detail);
    if (detail == Detail::tiny) {
        const TinyLayout* row = &tiny_layouts[0];
        for (const TinyLayout& candidate : tiny_layouts)
            if (candidate.pixels <= pixels)
                row = &candidate;
        const double k = 256.0 / row->pixels; // design units per pixel of the row
        draw_icon_balloon(cr, g, detail, {row->balloon_cx * k, row->balloon_top * k, row->balloon_rx * k, row->balloon_ry * k});
        draw_five(cr, row->digit_x * k, row->digit_y * k, row->digit_width * k, row->digit_height * k, row->digit_stroke * k, 0, k);
        draw_pixel_arrow(cr, k, row->arrow_tip * k, row->arrow_y * k, row->arrow_length * k, row->shaft * k, row->head * k,
            row->feather * k, row->feather_rows * k);
    } else {
        const bool full = detail == Detail::full;
        const BalloonPlace b{full ? 150.0 : g.centre(150), 20, 64, 72};
        draw_icon_sunflower(cr, detail, 58, 100, full ? 44 : 40, tile_of(g, detail).x1 - 1);
        draw_icon_balloon(cr, g, detail, b);
        draw_five(cr, b.cx - 30, b.top + 30, 60, 86, full ? 17 : g.pixels(18), full ? 6 : g.unit * 0.6);
        if (full) {
            draw_icon_arrow(cr, detail, 22, 200, 212, 13, 51, 25, 42, 22);
        } else {
            const double shaft = g.pixels(16);
            draw_icon_arrow(cr, detail, g.edge(16), g.band(208, shaft), g.edge(216), shaft, 48, 32, 40, 32);
        }
    }
    draw_tile_rim(cr, g, detail);
    cairo_restore(cr);
    check(cr, "drawing the icon");
}

// The icon for launchers that cut it into their own shape (a circle, a rounded square...): the
// tile's green and its lawn reach every edge, and the balloon, the 5, the sunflower and the arrow
// are drawn smaller about the middle, so that all of them stand inside the circle of 40 % of the
// side that every such shape keeps (the arrow's far corners, the farthest, 142 design units from
// the middle at full size, come to 97 of the circle's 102).
void draw_maskable_icon(cairo_t* cr, int pixels)
{
    constexpr double scale = 0.68;
    const Grid g{256.0 / pixels};
    cairo_save(cr);
    cairo_scale(cr, pixels / 256.0, pixels / 256.0);
    cairo_translate(cr, 128, 128);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -128, -128);
    // Beyond the square's edges in the drawing's units, so that the background covers it.
    const double far = 128 / scale + 8;
    cairo_rectangle(cr, 128 - far, 128 - far, 2 * far, 2 * far);
    fill_linear(cr, 0, 0, tile_light, 0, 256, tile_dark);
    cairo_new_path(cr);
    cairo_move_to(cr, 128 - far, 176);
    cairo_curve_to(cr, 70, 150, 170, 150, 128 + far, 182);
    cairo_line_to(cr, 128 + far, 128 + far);
    cairo_line_to(cr, 128 - far, 128 + far);
    cairo_close_path(cr);
    fill_linear(cr, 0, 150, rgb8(120, 184, 62), 0, 256, rgb8(48, 108, 34));
    cairo_new_path(cr);
    const BalloonPlace b{150, 20, 64, 72};
    draw_icon_sunflower(cr, Detail::full, 58, 100, 44, 128 + far);
    draw_icon_balloon(cr, g, Detail::full, b);
    draw_five(cr, b.cx - 30, b.top + 30, 60, 86, 17, 6);
    draw_icon_arrow(cr, Detail::full, 22, 200, 212, 13, 51, 25, 42, 22);
    cairo_restore(cr);
    check(cr, "drawing the maskable icon");
}

}
