// The pictures of the game's Windows installer, made of the game's own art: beside its first and
// last pages a slice of the garden with balloons rising over a bed of flowers, and above its other
// pages the program's icon with three balloons.
#include "pictures.h"

#include "text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

namespace {

// Draws a picture made by `draw` at its own size (w x h), then lays it at (x, y), `scale` times
// that size.
template<typename Draw>
void place(cairo_t* cr, int w, int h, Draw&& draw, double x, double y, double scale)
{
    Canvas part(w, h);
    draw(part);
    check(part.cr(), "drawing a part of an installer picture");
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, part.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A balloon of the game carrying its digit, as the game writes it over the balloon.
void balloon(cairo_t* cr, int digit, double x, double y, double scale)
{
    place(
        cr, 82, 109, [digit](const Canvas& c) { draw_balloon(c, digit); }, x, y, scale);
    const int points = static_cast<int>(40 * scale);
    const TextStyle style { .font = "DejaVu Sans Bold " + std::to_string(points),
        .colour = { 1, 1, 1 },
        .outline = std::max(1.0, 5 * scale),
        .outline_colour = { 0.08, 0.08, 0.1 } };
    draw_text_centred(cr, std::to_string(digit), x + 41 * scale, y + 44 * scale, style);
}

void flower(cairo_t* cr, int kind, double x, double y, double scale)
{
    place(
        cr, 100, 125, [kind](const Canvas& c) { draw_flower(c, kind); }, x, y, scale);
}

}

void draw_installer_welcome(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The garden, as tall as the picture: the slice with the tower and the trees beside it.
    const double scale = canvas.height() / 753.0;
    place(cr, 1019, 753, draw_garden, -520 * scale, 0, scale);
    place(cr, 615, 157, draw_clouds, -250 * scale, 40 * scale, scale);
    // Five roses in the bed, and the balloon of 5 among those rising: the game's question.
    cairo_save(cr);
    cairo_translate(cr, 82, 276);
    cairo_scale(cr, 78, 24);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.09, 0.42, 0.12);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    balloon(cr, 3, 12, 20, 0.6);
    balloon(cr, 5, 96, 62, 0.6);
    balloon(cr, 2, 36, 122, 0.5);
    for (int i = 0; i < 5; ++i)
        flower(cr, 4, 16 + i * 25, 238 + (i % 2 ? 4 : -6), 0.36);
    check(cr, "drawing the installer's welcome picture");
}

void draw_installer_header(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const int icon = 48;
    cairo_save(cr);
    cairo_translate(cr, 6, (canvas.height() - icon) / 2);
    draw_icon(cr, icon);
    cairo_restore(cr);
    balloon(cr, 3, 58, 6, 0.36);
    balloon(cr, 5, 86, 12, 0.36);
    balloon(cr, 2, 114, 4, 0.36);
    check(cr, "drawing the installer's header picture");
}

}
